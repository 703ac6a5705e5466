#include "ui/screens/UIScreen.h"

#include "ui/feedback/AnimationsPlayer.h"

namespace Karvel::Scripts::UI {

void UIScreen::Describe(Host::Fields& fields) {
    fields.Required("animationsPlayer", _animationsPlayer);
    fields.Required("screenBlocker", _screenBlocker);
}

void UIScreen::OnCreate() {
    _screenBlocker->SetActive(false);
}

void UIScreen::Show() {
    // A hide that is still under way ends first, or its completion would take the screen away again.
    _animationsPlayer->CompletePending();
    GetObject().SetActive(true);
    _screenBlocker->SetActive(false);
    _animationsPlayer->Play();
}

void UIScreen::Hide() {
    _screenBlocker->SetActive(true);
    _animationsPlayer->PlayReverse({this, [this] {
                                        _screenBlocker->SetActive(false);
                                        GetObject().SetActive(false);
                                    }});
}

} // namespace Karvel::Scripts::UI
