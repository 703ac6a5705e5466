/*
 * Lists the enabled lights in the run's Stage, newest last, and reads the ground colour from the
 * fields.
 */
#include "host/render/Light.h"

#include "host/Host.h"
#include "host/render/Stage.h"

namespace Host {

void Light::Describe(Fields& fields) {
    fields.Optional("ground", _colors.ground);
}

void Light::OnEnable() {
    PerRun<Stage>().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(PerRun<Stage>().lights, this);
}

} // namespace Host
