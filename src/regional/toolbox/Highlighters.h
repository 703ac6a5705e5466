#pragma once

#include <vector>

#include "host/Host.h"

namespace Host {
class RectTransform;
}

namespace Karvel::Scripts::Regional {

/// The steps of a tutorial, as rectangles of which one is active at a time.
class Highlighter : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    bool isShow() const { return _isShow; }

    /// Takes away every step and the guide mask.
    void Hide();

protected:
    /// Shows this step alone.
    void Select(int index);
    /// Null for an index without a step.
    Host::Ref<Host::RectTransform> Step(int index) const;

    bool _isShow = false;

private:
    void ActivateOnly(int index);

    std::vector<Host::Ref<Host::RectTransform>> _guid;
};

/// Opens the guide mask around its current step, with a finger that points at it.
class GuidManager final : public Highlighter {
public:
    static inline Host::Ref<GuidManager> instance;

    void Describe(Host::Fields& fields) override;

    /// The step displayed last; -1 before the first.
    int currentIndex() const { return _currentIndex; }

    void Display(int index);
    /// Displays the step and the finger after a wait.
    Host::Routine DelayShow(int index);
    /// Opens the mask around the second and the third step, unless a mask is up.
    void GuidBg();

private:
    void OnCreate() override { instance = this; }

    Host::Ref<Host::Object> _finger;
    int _currentIndex = -1;
};

/// Steps of its own, shown over the background mask of the GuidManager.
class GuidAkManager final : public Highlighter {
public:
    static inline Host::Ref<GuidAkManager> Instance;

    /// The step that any of them displayed last in this run; -1 before the first.
    static int& currentIndex() { return Host::PerRun<Displayed>().index; }

    void Display(int index);

private:
    struct Displayed {
        int index = -1;
    };

    void OnCreate() override { Instance = this; }
    void OnStart() override { GetObject().SetActive(false); }
};

} // namespace Karvel::Scripts::Regional
