#pragma once

// Declares the service interfaces and brings their names into Karvel::Scripts, so that a header can take a service
// without its definition and without spelling out its namespace. Each interface's own header includes this one.
namespace Karvel::Scripts {

// clang-format off
namespace Services {
namespace ABTesting { class IABTestingService; }
namespace Advertising { class IAdvertisingService; }
namespace Analytics { class IAnalyticsService; }
namespace AssetsLoading { class IAssetsProvider; }
namespace Coroutines { class ICoroutineRunner; }
namespace Haptics { class IHapticsService; }
namespace Input { class IInputService; class Joystick; }
namespace Offline { class IOfflineService; }
namespace ProjectInitialization { class ISystemsInitializer; }
namespace SaveLoad { class ISaveLoadService; }
namespace SceneLoading { class ISceneLoader; }
namespace ScreenFading { class IScreenFader; }
namespace UIBlocking { class IUIBlocker; }
} // namespace Services
namespace Infrastructure::Gameplay { class IGameMediator; }
// clang-format on

using Infrastructure::Gameplay::IGameMediator;
using Services::ABTesting::IABTestingService;
using Services::Advertising::IAdvertisingService;
using Services::Analytics::IAnalyticsService;
using Services::AssetsLoading::IAssetsProvider;
using Services::Coroutines::ICoroutineRunner;
using Services::Haptics::IHapticsService;
using Services::Input::IInputService;
using Services::Input::Joystick;
using Services::Offline::IOfflineService;
using Services::ProjectInitialization::ISystemsInitializer;
using Services::SaveLoad::ISaveLoadService;
using Services::SceneLoading::ISceneLoader;
using Services::ScreenFading::IScreenFader;
using Services::UIBlocking::IUIBlocker;

} // namespace Karvel::Scripts
