/*
 * Simulates and draws short-lived particles. Playing a system resets its emitter and enters it in
 * a per-run updater, which steps it in the particle phase until it neither emits nor has particles
 * left. Each step moves the old particles, drops the expired ones and then emits new ones.
 * Particles are kept in world space, or in the object's space for local systems, and drawing and
 * measuring bring them to the world through the same matrix.
 */
#include "host/render/ParticleSystem.h"

#include "host/Host.h"
#include "host/render/meshes/GeometryWriter.h"
#include "host/render/meshes/Stamps.h"

namespace Host {

namespace {

// The limit for one system. What Emit cannot place because of it is dropped, not owed to a later
// step.
constexpr std::size_t MostParticles = 600;
/// What is left of a particle's speed after it has hit the floor.
constexpr Vec3 Bounce{0.6f, -0.35f, 0.6f};
/// Balls of this size and more get a rounder shape.
constexpr float LargeBall = 0.4f;
// Compared with the size a particle was born with, not with what the size curve leaves of it.
constexpr float SmallestCaster = 0.15f;

const MeshData& StampFor(ParticleLook look, float size) {
    switch (look) {
    case ParticleLook::Sphere:
        return size >= LargeBall ? Stamps::Ball() : Stamps::SmallBall();
    case ParticleLook::Cube:
        return Stamps::Cube();
    case ParticleLook::Soft:
        return Stamps::Soft();
    case ParticleLook::Disc:
        return Stamps::Disc();
    case ParticleLook::Star:
        return Stamps::Star();
    case ParticleLook::Ring:
        return Stamps::Ring();
    default:
        return Stamps::Spark();
    }
}

} // namespace

/// Steps the systems that are playing; the idle ones cost nothing.
class ParticleUpdater {
public:
    ParticleUpdater() {
        App().RunInPhase(Phase::Particles, [this] { Advance(); });
    }

    // A system still in the list is neither entered twice nor reseeded when it is played again.
    // The seeds come from the updater's own generator, so they depend on the settings' seed and on
    // the order in which idle systems start.
    void Add(ParticleSystem& system) {
        if (!std::exchange(system._isAdvancing, true)) {
            system._random = RandomGenerator(_seeds.Next());
            _playing.emplace_back(&system);
        }
    }

private:
    void Advance() {
        // The predicate does the stepping as well, which works because it runs exactly once for
        // each entry. Stepping a system never starts another, so the list does not grow during the
        // walk. Entries whose system is gone are dropped too.
        std::erase_if(_playing, [](const Ref<ParticleSystem>& system) {
            if (system) {
                system->Advance(Time::DeltaTime());
                system->_isAdvancing = system->IsPlaying();
            }
            return !system || !system->_isAdvancing;
        });
    }

    RandomGenerator _seeds{App().Settings().seed};
    std::vector<Ref<ParticleSystem>> _playing;
};

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("playOnEnable", _playOnEnable);
    fields.Optional("loop", _loop);
    fields.Optional("local", _local);
    fields.Optional("flat", _flat);
    fields.Optional("delay", _delay);
    fields.Optional("burst", _burst);
    fields.Optional("rate", _rate);
    fields.Optional("shape", _shape);
    fields.Optional("radius", _radius);
    fields.Optional("angle", _angle);
    fields.Optional("box", _box);
    fields.Optional("lifetime", _lifetime);
    fields.Optional("speed", _speed);
    fields.Optional("size", _size);
    fields.Optional("spin", _spin);
    fields.Optional("velocity", _velocity);
    fields.Optional("gravity", _gravity);
    fields.Optional("drag", _drag);
    fields.Optional("floor", _floor);
    fields.Optional("look", _look);
    fields.Optional("glow", _glow);
    fields.Optional("stretch", _stretch);
    fields.Optional("sizeOverLife", _sizeOverLife);
    fields.Optional("colorOverLife", _colorOverLife);
    fields.Optional("duration", _duration);
    fields.Optional("colors", _colors);
    // A loop of no length would burst on every step, ages are divided by the lifetime, and Emit
    // picks from the colours without checking that there are some.
    if (_duration <= 0 || _lifetime.x <= 0 || _colors.empty()) {
        fields.Fail("particles need a duration and a lifetime above 0, and a colour");
    }
}

void ParticleSystem::Play() {
    GetObject().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    GetObject().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (_playOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // The system stays in the updater's list until the next step finds it idle. If it is played
    // again before that, it simply goes on with the entry it has.
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::Begin() {
    // A system that does not loop starts over even while emitting, and its particles in flight are
    // kept.
    if (!Enabled() || !GetObject().ActiveInHierarchy() || (_loop && _isEmitting)) {
        return;
    }
    // The clock runs up from below zero during the delay, and RunEmitter emits nothing until it
    // reaches 0.
    _time = -_delay;
    _owed = 0;
    _isEmitting = true;
    _isBurstDue = true;
    PerRun<ParticleUpdater>().Add(*this);
}

void ParticleSystem::Advance(float seconds) {
    // Old particles move before new ones are emitted, so a new one is first drawn where it was
    // born. Expired ones are removed before drawing, which keeps age / lifetime below 1 for the
    // curves.
    for (Particle& particle : _particles) {
        Move(particle, seconds);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_isEmitting) {
        RunEmitter(seconds);
    }
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.angle += particle.spin * seconds;
    particle.velocity.y -= _gravity * seconds;
    // Dividing, unlike subtracting a share, cannot turn the velocity round in a long step: drag 2
    // over 0.5 seconds halves it.
    particle.velocity /= 1 + _drag * seconds;
    particle.position += particle.velocity * seconds;
    // The floor is a height in the space the particles are kept in. Only falling particles are
    // caught, so one that has just bounced is not turned back down. A velocity of (2, -4, 0)
    // leaves as (1.2, 1.4, 0).
    if (_floor && particle.velocity.y < 0 && particle.position.y < *_floor + particle.size / 2) {
        particle.position.y = *_floor + particle.size / 2;
        particle.velocity *= Bounce;
        particle.spin *= Bounce.x;
    }
}

void ParticleSystem::RunEmitter(float seconds) {
    _time += seconds;
    if (_time < 0) {
        return;
    }
    // Fractions carry over, so the rate holds at any step length: at rate 10 and steps of 0.25
    // seconds, 2.5 are owed, 2 come out, and the next step makes it 3.
    _owed += _rate * seconds;
    const int due = static_cast<int>(_owed);
    _owed -= static_cast<float>(due);
    Emit(due + (std::exchange(_isBurstDue, false) ? _burst : 0));

    if (!_loop) {
        // With no rate there is only the burst, so emission ends at once, whatever the duration.
        _isEmitting = _rate > 0 && _time < _duration;
    } else if (_time >= _duration) {
        // Subtracting keeps the overshoot, so loops do not drift: 1.25 in a duration of 1 goes on
        // from 0.25. The delay is not repeated.
        _time -= _duration;
        _isBurstDue = true;
    }
}

void ParticleSystem::Emit(int count) {
    if (count == 0) {
        return;
    }
    // Room for a burst plus what the rate adds within the longest lifetime: burst 10, rate 20 and
    // lifetimes up to 0.5 seconds reserve 21.
    _particles.reserve(std::min(MostParticles, static_cast<std::size_t>(_burst + RoundToInt(_rate * _lifetime.y)) + 1));
    const Transform& transform = GetTransform();
    const Vec3 scales = glm::abs(transform.Scale());
    // A world-space particle takes on the object's mean scale at birth, so (1, 2, 3) gives 2. A
    // local one gets neither scale nor rotation here, because Space() applies both when it is
    // drawn.
    const float scale = _local ? 1 : (scales.x + scales.y + scales.z) / 3;
    const Quat rotation = _local ? Identity : transform.Rotation();
    const bool startsTurned = _look == ParticleLook::Cube || _spin != Vec2(0);

    for (int i = 0; i < count && _particles.size() < MostParticles; ++i) {
        const Vec3 direction = PickDirection();
        const Vec3 offset = PickOffset(direction);
        // Braced values are evaluated in order, so reordering these fields would change which
        // random draw each of them gets.
        _particles.push_back({
            .position = _local ? offset : transform.TransformPoint(offset),
            .velocity = (rotation * direction * Pick(_speed) + _velocity) * scale,
            .spinAxis = IsSolid() ? Normalized(_random.InsideUnitSphere()) : Up,
            .angle = startsTurned ? Pick({0, 360}) : 0,
            .spin = Pick(_spin),
            .size = Pick(_size) * scale,
            .age = 0,
            .lifetime = Pick(_lifetime),
            .color = _colors[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_colors.size())))],
        });
    }
}

Vec3 ParticleSystem::PickDirection() {
    // Equal steps in height cover equal areas of a sphere.
    const auto between = [this](float lowest, float highest) {
        // The height fixes how wide the circle is at that level on the unit sphere: at 0.6 the
        // radius is 0.8.
        const float height = _random.Range(lowest, highest);
        const float turn = _random.Range(0.0f, 2 * Pi);
        return WithY(Vec3(std::cos(turn), 0, std::sin(turn)) * std::sqrt(1 - height * height), height);
    };
    switch (_shape) {
    case EmitterShape::Sphere:
        return between(-1, 1);
    case EmitterShape::Hemisphere:
        return between(0, 1);
    case EmitterShape::Cone:
        // An angle of 60 degrees gives heights from 0.5 to 1, which are the directions within 60
        // degrees of straight up.
        return between(std::cos(_angle * DegToRad), 1);
    case EmitterShape::Circle:
        return between(0, 0);
    default:
        return Up;
    }
}

Vec3 ParticleSystem::PickOffset(const Vec3& direction) {
    if (_shape == EmitterShape::Box) {
        constexpr Vec2 Across{-0.5f, 0.5f};
        return _box * Vec3{Pick(Across), Pick(Across), Pick(Across)};
    }
    // A cone's particles start anywhere on a flat disc, whatever their direction. The round shapes
    // start them at the radius along their direction, so they fly straight out from the centre.
    return _shape == EmitterShape::Cone ? OnGround(_random.InsideUnitCircle()) * _radius : direction * _radius;
}

Mat4 ParticleSystem::Space() const {
    return _local ? GetTransform().LocalToWorld() : Mat4(1);
}

Extent ParticleSystem::WorldExtent() const {
    if (_particles.empty()) {
        return {};
    }
    Extent extent;
    for (const Particle& particle : _particles) {
        // Reaches the whole current size to each side, not half of it.
        const Vec3 reach(particle.size * _sizeOverLife.Evaluate(particle.age / particle.lifetime));
        extent.Add({particle.position - reach, particle.position + reach});
    }
    return extent.Transformed(Space());
}

Mat4 ParticleSystem::Place(const Particle& particle, const Quat& eye) const {
    Vec3 size(particle.size * _sizeOverLife.Evaluate(particle.age / particle.lifetime));
    float angle = particle.angle;
    // A flat stamp faces up; this stands it before the camera.
    static const Quat Upright = AngleAxis(-90, Right);
    // Solid looks and flat systems ignore the camera; other stamps are turned to face it.
    const Quat plane = IsSolid() || _flat ? Identity : eye * Upright;
    if (_look == ParticleLook::Spark) {
        // Undoing the plane's rotation and dropping the height leaves the part of the velocity
        // that lies within the stamp. The spark's z axis is turned along it, replacing the spin
        // angle: (1, 0, 0) gives 90 degrees. A length of 10 with stretch 0.05 adds 0.5 to the
        // size.
        const Vec3 way = Flat(glm::conjugate(plane) * particle.velocity);
        angle = std::atan2(way.x, way.z) * RadToDeg;
        size.z += Length(way) * _stretch;
    }
    return Compose(particle.position, plane * AngleAxis(angle, particle.spinAxis), size);
}

void ParticleSystem::Write(GeometryWriter& writer) const {
    const Mat4 space = Space();
    // Space() turns a local system by its object's rotation, so that rotation is taken out of the
    // eye first; otherwise the stamps would turn away from the camera with the object.
    const Quat eye = _local ? glm::conjugate(GetTransform().Rotation()) * writer.eye : writer.eye;
    for (const Particle& particle : _particles) {
        const Color color = particle.color * _colorOverLife.Evaluate(particle.age / particle.lifetime);
        // The stamp is chosen by the size at birth, so a shrinking ball does not change its shape
        // in mid-flight.
        writer.Stamp(StampFor(_look, particle.size), space * Place(particle, eye), color, _glow);
    }
}

void ParticleSystem::WriteShadow(GeometryWriter& writer) const {
    const Mat4 space = Space();
    for (const Particle& particle : _particles) {
        if (particle.size >= SmallestCaster && _glow < 1) {
            // Size 0 picks the small ball for spheres of every size, and the identity stands in
            // for the eye, so shadows do not turn with the camera.
            writer.StampOutline(StampFor(_look, 0), space * Place(particle, Identity));
        }
    }
}

Surface ParticleSystem::GetSurface() const {
    Surface surface = Renderer::GetSurface();
    // The flat stamps override what the material says about blending, light and sides; balls and
    // cubes keep it.
    if (!IsSolid()) {
        surface.blend = Blend::Alpha;
        surface.isLit = false;
        surface.isTwoSided = true;
    }
    return surface;
}

} // namespace Host
