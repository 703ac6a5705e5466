/*
 * Answers both kit interfaces from the run's settings, and shows pages and slots through KitViews.
 * Settings are read at the time of a call, so a changed answer counts from the next call on.
 * Results come back on two paths: a page's function runs when the page closes, and a queued
 * completion runs from Step once the game is not paused.
 */
#include "host/kit/LocalKit.h"

#include "host/kit/DebugScreen.h"
#include "host/kit/KitSettings.h"
#include "host/platform/Journal.h"
#include "host/platform/Screen.h"
#include "host/widgets/RectTransform.h"

namespace Host {

namespace {

using Outcome = KitPage::Outcome;
using Rewarded = KitSettings::Rewarded;

constexpr std::string_view DebugScreenCommand = "screenDebugDialog";

// A key without a row gives an empty string for config and switches, and false for queries.
template <class T>
T Answer(const KitSettings::Table<T>& table, std::string_view key) {
    const auto row = table.find(key);
    return row != table.end() ? row->second : T{};
}

} // namespace

// Asks PerRun for the same type as GlobalKit, so both interfaces lead to one object with one queue
// and one set of views.
IRegionalKit& RegionalKit() {
    return PerRun<LocalKit>();
}

IGlobalKit& GlobalKit() {
    return PerRun<LocalKit>();
}

LocalKit::LocalKit() {
    // Pages and queued completions advance only through this registration. The function holds
    // this, so the kit must stay at its address while it is registered.
    App().RunInPhase(Phase::Kit, [this] { Step(); });
}

bool LocalKit::IsAdReady(std::string_view /*name*/) const {
    // Refused still counts as ready: such an advert is offered and then fails to open.
    return KitAnswers().rewarded != Rewarded::Unavailable;
}

void LocalKit::OpenRewardedAd(std::string_view name, Callback<AdResult> onClosed) {
    Journal::Record("openAd", {name});
    if (KitAnswers().rewarded != Rewarded::Granted) {
        // No page opens here. Refused gives Failed and Unavailable gives NotReady, both from a
        // later Step.
        CompleteLater(std::move(onClosed), IsAdReady(name) ? AdResult::Failed : AdResult::NotReady);
        return;
    }
    // Granted only lets the page open; a player who dismisses it still causes Failed.
    KitPage& card = _views.OpenPage("RewardedAd", [onClosed = std::move(onClosed)](Outcome outcome) {
        onClosed(outcome == Outcome::Accepted ? AdResult::Success : AdResult::Failed);
    });
    card.SetCaption(name);
}

void LocalKit::OpenInterstitial(std::string_view name) {
    Journal::Record("openAd", {name});
    // Without fill the call is recorded but nothing opens, so the game is not paused either.
    if (KitAnswers().fill) {
        _views.OpenPage("Interstitial").SetCaption(name);
    }
}

void LocalKit::OpenBanner(std::string_view name) {
    Journal::Record("openAd", {name});
    if (KitAnswers().fill) {
        // Banners and native adverts share the slot names, so opening one closes the other if the
        // names are equal.
        _views.OpenSlot("Banner", name);
    }
}

void LocalKit::OpenNativeAd(std::string_view name, const PixelRect& area, Int2 screenSize) {
    Journal::Record("openNativeAd", {name, area.x, area.y, area.width, area.height});
    if (KitAnswers().fill) {
        const Vec2 screen(screenSize);
        // The area is measured from the top, the slot from the bottom. With y 100 and height 200
        // on a screen 1000 high, the lower edge is at 1000 - 100 - 200 = 700, and the slot covers
        // 0.7 to 0.9 of the height.
        const Vec2 lowerLeft(area.x, screenSize.y - area.y - area.height);
        _views.OpenSlot("NativeAd", name)
            .Cover(lowerLeft / screen, (lowerLeft + Vec2(area.width, area.height)) / screen);
    }
}

void LocalKit::OpenNativeAdWhenReady(std::string_view name, const RectTransform& widget) {
    const Rect rect = widget.ScreenRect();
    const Int2 screen = Screen::Size();
    OpenNativeAd(name,
                 {RoundToInt(rect.min.x), screen.y - RoundToInt(rect.max.y), RoundToInt(rect.Size().x),
                  RoundToInt(rect.Size().y)},
                 screen);
}

void LocalKit::CloseAd(std::string_view name) {
    Journal::Record("closeAd", {name});
    // Reaches slots only; an open interstitial or rewarded page is not affected. A name without a
    // slot is just recorded.
    _views.CloseSlot(name);
}

void LocalKit::LevelStart(std::string_view level) {
    Journal::Record("levelStart", {level});
}

void LocalKit::LevelFinish(std::string_view level, std::string_view score) {
    Journal::Record("levelFinish", {level, score});
}

void LocalKit::LevelFail(std::string_view level, std::string_view score) {
    Journal::Record("levelFail", {level, score});
}

void LocalKit::CustomEvent(std::string_view id, std::initializer_list<Attribute> attributes) {
    Journal::Record("event", {id}, Journal::Attributes(attributes.begin(), attributes.end()));
}

void LocalKit::LoadGameConfig(int /*version*/, Callback<bool> onLoaded) {
    // Reports success whatever the version; ConfigValue needs no loading and answers before this
    // too.
    CompleteLater(std::move(onLoaded), true);
}

std::string LocalKit::ConfigValue(std::string_view key) const {
    return Answer(KitAnswers().config, key);
}

std::string LocalKit::CustomSwitch(std::string_view key) const {
    return Answer(KitAnswers().switches, key);
}

bool LocalKit::SupportsExitDialog() const {
    return KitAnswers().channelExitDialog;
}

void LocalKit::OpenExitDialog() {
    _views.OpenPage("ChannelExitDialog", [this](Outcome outcome) {
        if (outcome == Outcome::Accepted) {
            ExitApplication();
        }
    });
}

bool LocalKit::QueryActivity(std::string_view name) const {
    return Answer(KitAnswers().queries, name);
}

void LocalKit::CallActivity(std::string_view command) {
    if (command == DebugScreenCommand) {
        const Ref<DebugScreen> screen = _views.OpenPage("DebugScreen").GetObject().Find<DebugScreen>();
        // The sections are only lent to the screen. They stay owned here, so the next debug screen
        // can show them again.
        for (const auto& section : _debugSections) {
            screen->AddSection(*section);
        }
    }
}

void LocalKit::SubscribeOnInitFinished(Callback<bool> onFinished) {
    CompleteLater(std::move(onFinished), true);
}

std::string LocalKit::PlayerCohort() const {
    return KitAnswers().cohort;
}

void LocalKit::AddDebugSection(std::unique_ptr<IDebugSection> section) {
    // Keeps the sections sorted by order index. upper_bound puts a new one behind its equals, so
    // sections with the same index stay in the order they were added.
    const auto place = std::ranges::upper_bound(_debugSections, section->GetOrderIndex(), {},
                                                [](const auto& other) { return other->GetOrderIndex(); });
    _debugSections.insert(place, std::move(section));
}

void LocalKit::Step() {
    // Pages go first, so that completions can run in the same step in which the last page closes
    // and resumes the game.
    _views.Step();
    if (!App().IsPaused()) {
        // A completion may queue another one. Taking the list out first keeps this loop valid and
        // leaves the new one for the next Step.
        for (const auto& completion : std::exchange(_completions, {})) {
            Guarded(completion);
        }
    }
}

} // namespace Host
