#pragma once

#include <optional>
#include <vector>

#include "host/math/Curve.h"
#include "host/math/Gradient.h"
#include "host/math/Random.h"
#include "host/render/Renderer.h"

namespace Host {

enum class EmitterShape { Sphere, Hemisphere, Cone, Circle, Box };
enum class ParticleLook { Sphere, Cube, Soft, Disc, Star, Ring, Spark };

/// Emits, moves and draws small short-lived things. It only paints: the game's random draws are not touched.
class ParticleSystem final : public Renderer {
public:
    void Describe(Fields& fields) override;

    /// Starts this system and those below its object from their beginning; a looping one that is emitting goes on.
    /// Does nothing on an inactive object.
    void Play();
    /// Ends the emission, also below its object. Particles in flight live out their time.
    void Stop();

    /// True while it emits or has particles in flight.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Extent WorldExtent() const override;
    void Write(GeometryWriter& writer) const override;
    void WriteShadow(GeometryWriter& writer) const override;
    Surface GetSurface() const override;

private:
    friend class ParticleUpdater;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 spinAxis;
        float angle;
        float spin;
        float size;
        float age;
        float lifetime;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;

    Mat4 Place(const Particle& particle, const Quat& eye) const;
    /// From where the particles are kept to the world.
    Mat4 Space() const;
    void Begin();
    void Advance(float seconds);
    void Move(Particle& particle, float seconds) const;
    void RunEmitter(float seconds);
    void Emit(int count);
    Vec3 PickDirection();
    Vec3 PickOffset(const Vec3& direction);
    float Pick(const Vec2& range) { return _random.Range(range.x, range.y); }
    bool IsSolid() const { return _look == ParticleLook::Sphere || _look == ParticleLook::Cube; }

    bool _playOnEnable = false;
    bool _loop = false;
    bool _local = false;
    bool _flat = false;
    float _delay = 0;
    float _duration = 1;
    int _burst = 0;
    float _rate = 0;
    EmitterShape _shape = EmitterShape::Sphere;
    float _radius = 0;
    float _angle = 25;
    Vec3 _box = One;
    Vec2 _lifetime{0.6f};
    Vec2 _speed{0};
    Vec2 _size{0.2f};
    Vec2 _spin{0};
    Vec3 _velocity = Zero;
    float _gravity = 0;
    float _drag = 0;
    std::optional<float> _floor;
    ParticleLook _look = ParticleLook::Sphere;
    float _glow = 0;
    float _stretch = 0.05f;
    std::vector<Color> _colors{White};
    Curve _sizeOverLife{{Vec2(0, 1)}};
    Gradient _colorOverLife;

    RandomGenerator _random{0};
    std::vector<Particle> _particles;
    float _time = 0;
    float _owed = 0;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    bool _isAdvancing = false;
};

} // namespace Host
