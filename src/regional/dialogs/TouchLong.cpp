/*
 * Counts quick taps on the button; OnTap only raises a flag, and the next OnUpdate takes it down
 * and calls the platform's activity.
 */
#include "regional/dialogs/TouchLong.h"

#include "host/kit/Kits.h"
#include "host/widgets/Button.h"

namespace Karvel::Scripts::Regional {
namespace {

constexpr double LongestGap = 1;

} // namespace

void TouchLong::OnStart() {
    Host::Ref(GetObject().Find<Host::Button>())->Clicked.Add(this, &TouchLong::OnTap);
}

void TouchLong::OnUpdate() {
    if (std::exchange(_isShowDebug, false)) {
        _click = 0;
        Host::Log::Error("screenDebugDialog ====  ");
        Host::RegionalKit().CallActivity("screenDebugDialog");
    }
}

void TouchLong::OnTap() {
    const double now = Host::Time::WallClock();
    // The first tap, or one after a gap of more than a second, gives 0. Taps at 0, 0.5, 1, 1.5, 2
    // and 2.5 seconds give 0 to 5, so the sixth one fires.
    _click = _lastClickTime && now - *_lastClickTime <= LongestGap ? _click + 1 : 0;
    _lastClickTime = now;
    if (_click == RequiredTaps) {
        _click = 0;
        _isShowDebug = true;
    }
}

} // namespace Karvel::Scripts::Regional
