#pragma once

namespace Host {

class Engine;

/// Tells the engine what happens to the application as a whole, the way a phone would.
class Lifecycle {
public:
    explicit Lifecycle(Engine& engine) : _engine(engine) {}

    /// No frames are to run in the background.
    bool IsInBackground() const { return _isInBackground; }
    void SetInBackground(bool isInBackground);

    /// The user or the system ends the application: it goes to the background first, and so saves. After a quit that
    /// the game itself has asked for, nothing is sent.
    void Close();

private:
    Engine& _engine;
    bool _isInBackground = false;
};

} // namespace Host
