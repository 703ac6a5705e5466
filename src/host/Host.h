#pragma once

// What nearly every component needs. It is part of the precompiled header; the host's other folders (physics, render,
// tweens, widgets and so on) are included by those who use them.

#include "host/base/Fault.h"
#include "host/base/Log.h"
#include "host/base/Ref.h"
#include "host/content/Fields.h"
#include "host/content/Resources.h"
#include "host/engine/Engine.h"
#include "host/engine/Time.h"
#include "host/events/Event.h"
#include "host/math/Random.h"
#include "host/scene/Component.h"
#include "host/scene/Instantiate.h"
#include "host/scene/Scenes.h"
