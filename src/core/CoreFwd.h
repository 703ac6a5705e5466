#pragma once

// Declares what the game takes from the core library and brings the names into Karvel::Scripts, so that a header can
// hold them without their definitions and without spelling out their namespaces. Their own headers include this one.
namespace GameCore::Scripts::Utilities {

// clang-format off
namespace CustomExtensions {}
namespace NavMeshes { class INavMeshBuilder; }
namespace PhysicsListeners { class TriggerEnterListener; class TriggerExitListener; }
namespace Pooling { class IPool; class IPoolable; class IVfxParticlesSpawner; class ParticleVfx; }
namespace SerializableCollections { template <class TKey, class TValue> class SerializableDictionary; }
// clang-format on

} // namespace GameCore::Scripts::Utilities

namespace Karvel::Scripts {

namespace CustomExtensions = GameCore::Scripts::Utilities::CustomExtensions;
using GameCore::Scripts::Utilities::NavMeshes::INavMeshBuilder;
using GameCore::Scripts::Utilities::PhysicsListeners::TriggerEnterListener;
using GameCore::Scripts::Utilities::PhysicsListeners::TriggerExitListener;
using GameCore::Scripts::Utilities::Pooling::IPool;
using GameCore::Scripts::Utilities::Pooling::IPoolable;
using GameCore::Scripts::Utilities::Pooling::IVfxParticlesSpawner;
using GameCore::Scripts::Utilities::Pooling::ParticleVfx;
using GameCore::Scripts::Utilities::SerializableCollections::SerializableDictionary;

} // namespace Karvel::Scripts
