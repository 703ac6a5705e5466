#include "host/navigation/Walker.h"

#include "host/content/Fields.h"

namespace Host {
namespace {

/// How far beside the mesh an agent may be put and still step onto it.
constexpr float JoiningReach = 2;
constexpr float ArrivalDistance = 0.05f;
/// A destination that has moved by less is the same one.
constexpr float SameDestination = 0.05f;

constexpr int SteeringCorners = 3;
constexpr float ShortcutInterval = 0.25f;
constexpr float ShortcutRange = 15;

/// A slower agent does not turn.
constexpr float TurningSpeed = 0.05f;
/// An agent that gets less far than this share of the way that it means to go is held up.
constexpr float HeldUpHeadway = 0.25f;

Vec3 ToVec3(const float* v) {
    return {v[0], v[1], v[2]};
}

float LengthOf(Vec3 from, std::span<const Vec3> corners) {
    float length = 0;
    for (const Vec3& corner : corners) {
        length += Distance(std::exchange(from, corner), corner);
    }
    return length;
}

} // namespace

void WalkerSettings::Describe(Fields& fields) {
    fields.Optional("speed", speed);
    fields.Optional("acceleration", acceleration);
    fields.Optional("angularSpeed", angularSpeed);
    fields.Optional("stoppingDistance", stoppingDistance);
    fields.Optional("radius", radius);
    fields.Optional("priority", priority);
}

Walker::Walker(const Component& agent) : _agent(agent) {
    _corridor.init(Pathfinder::MaxRoutePolygons);
}

void Walker::Join(Pathfinder* pathfinder) {
    _pathfinder = pathfinder;
    _lastSeenAt = _agent.GetTransform().Position();
    _heldUpTime = 0;
    const auto place = pathfinder ? pathfinder->Project(_lastSeenAt, JoiningReach) : std::nullopt;
    _isOnMesh = place.has_value();
    _hasPath = false;
    if (!place) {
        _velocity = Zero;
        return;
    }
    _corridor.reset(place->polygon, &place->position.x);
    if (_request) {
        Plan(*_request);
    }
}

void Walker::FollowTransform() {
    if (_agent.GetTransform().Position() != _lastSeenAt) {
        Join(_pathfinder);
    }
}

void Walker::SetDestination(const Vec3& destination) {
    FollowTransform();
    if (_request && Distance(*_request, destination) < SameDestination) {
        return;
    }
    _request = destination;
    if (_isOnMesh) {
        Plan(destination);
    }
}

void Walker::Stop() {
    _request.reset();
    _hasPath = false;
    _velocity = Zero;
    _heldUpTime = 0;
}

void Walker::Plan(const Vec3& destination) {
    const MeshPoint start{_corridor.getFirstPoly(), Position()};
    const Pathfinder::Route route = _pathfinder->FindRoute(start, _pathfinder->GoalFor(destination).value_or(start));
    _corridor.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
    _sinceShortcut = ShortcutInterval;
    _steeringTarget.reset();
    _hasPath = true;
    // Whoever keeps asking for a place that it has reached must not see it set off again and again.
    if (Distance(route.end, start.position) <= _settings.stoppingDistance + ArrivalDistance) {
        Stop();
    }
}

Vec3 Walker::Position() const {
    return _isOnMesh ? ToVec3(_corridor.getPos()) : _agent.GetTransform().Position();
}

Vec3 Walker::Destination() const {
    return _hasPath ? ToVec3(_corridor.getTarget()) : _request.value_or(Position());
}

std::span<const dtPolyRef> Walker::Polygons() const {
    return {_corridor.getPath(), static_cast<std::size_t>(_corridor.getPathCount())};
}

float Walker::RemainingDistance() const {
    return _hasPath ? LengthOf(Position(), _pathfinder->Corners(Position(), Destination(), Polygons())) : 0;
}

Vec3 Walker::Steer(float seconds) {
    if (!_hasPath) {
        return Zero;
    }
    std::array<Vec3, SteeringCorners> found;
    std::array<unsigned char, SteeringCorners> flags{};
    std::array<dtPolyRef, SteeringCorners> polygons{};
    const auto count = static_cast<std::size_t>(_corridor.findCorners(reinterpret_cast<float*>(found.data()),
                                                                      flags.data(), polygons.data(), SteeringCorners,
                                                                      _pathfinder->Query(), _pathfinder->Filter()));
    const auto corners = std::span(found).first(count);
    _steeringTarget = corners.empty() ? Position() : corners.front();

    float speed = _settings.speed;
    if (corners.empty() || (flags[count - 1] & DT_STRAIGHTPATH_END) != 0) {
        const float left = LengthOf(Position(), corners) - _settings.stoppingDistance;
        if (left <= ArrivalDistance) {
            Stop();
            return Zero;
        }
        // Braking at half strength leaves the other half for steering, so it never circles its goal.
        speed = std::min({speed, std::sqrt(_settings.acceleration * left), left / seconds});
    }

    _sinceShortcut += seconds;
    if (corners.size() > 1 && _sinceShortcut >= ShortcutInterval) {
        _sinceShortcut = 0;
        _corridor.optimizePathVisibility(&corners[1].x, ShortcutRange, _pathfinder->Query(), _pathfinder->Filter());
    }
    return Normalized(Flat(corners.front() - Position())) * speed;
}

void Walker::Move(const Vec3& wantedVelocity, const Vec3& push, float seconds) {
    const Vec3 from = Position();
    _velocity = MoveTowards(_velocity, wantedVelocity, _settings.acceleration * seconds);
    if (const Vec3 to = from + _velocity * seconds + push; to != from) {
        _corridor.movePosition(&to.x, _pathfinder->Query(), _pathfinder->Filter());
    }
    // Obstacles are not part of the mesh: the crowd steers it round them, which can leave it pressed between one and
    // the edge of the mesh.
    const float meant = Length(Flat(_velocity)) * seconds;
    const bool isHeldUp = meant > TinyLength && Length(Flat(Position() - from)) < HeldUpHeadway * meant;
    _heldUpTime = isHeldUp ? _heldUpTime + seconds : 0;

    Transform& transform = _agent.GetTransform();
    if (Length(_velocity) > TurningSpeed && _settings.angularSpeed > 0) {
        transform.SetPositionAndRotation(
            Position(), RotateTowards(transform.Rotation(), LookRotation(_velocity), _settings.angularSpeed * seconds));
    } else if (Distance(Position(), _lastSeenAt) > TinyLength) {
        transform.SetPosition(Position());
    }
    _lastSeenAt = transform.Position();
}

} // namespace Host
