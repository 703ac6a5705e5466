/*
 * Turns the overlaps and contacts of a step into enter, stay and exit calls by comparing two lists
 * of pairs, this step's and the last one's, both sorted by key. TriggerReporter finds its pairs
 * itself in Collect and tells of the differences in Deliver, while ContactReporter is handed
 * touches through Report and sorts them only in Deliver. The lists hold handles, which are looked
 * up again before a call, because an earlier callback may have switched a collider off.
 */
#include "host/physics/world/Reporters.h"

#include "host/physics/Contact.h"
#include "host/physics/world/BodyProxy.h"
#include "host/scene/Dispatcher.h"

namespace Host {
namespace {

// A binary search, so the list must already be sorted by Key. A Touch serves as well as a plain
// pair, since only the key is compared.
template <class Pair>
bool Contains(const std::vector<Pair>& sorted, const ColliderPair& pair) {
    return std::ranges::binary_search(sorted, pair.Key(), {}, &ColliderPair::Key);
}

/// Calls for each pair of one list that the other lacks, unless an earlier call has switched either collider off.
void TellOfMissing(const std::vector<ColliderPair>& pairs, const std::vector<ColliderPair>& others,
                   void (*tell)(Object&, Collider&)) {
    for (const ColliderPair& pair : pairs) {
        if (!Contains(others, pair) && pair.first.Get() && pair.second.Get()) {
            tell(pair.first.collider->GetObject(), *pair.second.collider);
        }
    }
}

} // namespace

Vec3 VelocityOf(const ColliderProxy& collider) {
    return collider.Body() ? collider.Body()->Velocity() : Zero;
}

void TriggerReporter::Collect(const ColliderIndex& index) {
    std::swap(_before, _now);
    _now.clear();
    index.ForEachTrigger(ColliderIndex::Everywhere, LayerMask::All(), [&](const ColliderProxy& trigger) {
        const auto test = [&](const ColliderProxy& other) {
            // A trigger does not notice itself or the other colliders of its own body. The null
            // check keeps two colliders without a body from counting as one body.
            if (&other == &trigger || (other.Body() && other.Body() == trigger.Body())) {
                return;
            }
            const ColliderPair pair{trigger.Handle(), other.Handle()};
            // If neither collider has changed, last step's answer still holds and the geometry
            // test is spared. This reads _before, which is sorted, and not _now, which is unsorted
            // until the end.
            const bool isInside = trigger.HasChanged() || other.HasChanged()
                                      ? Separate(other.GetShape(), trigger.GetShape()).distance < 0
                                      : Contains(_before, pair);
            if (isInside) {
                _now.push_back(pair);
            }
        };
        index.ForEachSolid(trigger.GetBounds(), trigger.Meets(), test);
        index.ForEachTrigger(trigger.GetBounds(), trigger.Meets(), test);
    });
    std::ranges::sort(_now, {}, &ColliderPair::Key);
}

void TriggerReporter::Deliver() {
    // Exits go out before enters, so a collider that passes from one trigger to another leaves the
    // first before it enters the second.
    TellOfMissing(_before, _now, &Dispatcher::TriggerExit);
    TellOfMissing(_now, _before, &Dispatcher::TriggerEnter);
}

void ContactReporter::Report(const ColliderProxy& collider, const ColliderProxy& other, const Vec3& point,
                             const Vec3& normal, const Vec3& velocity, bool isAwake) {
    const Touch touch{{collider.Handle(), other.Handle()}, point, normal, VelocityOf(other) - velocity, isAwake};
    // The lower id goes first, so a pair gets the same key whichever side reports it: ids 7 and 3
    // are stored as (3, 7), with normal and velocity turned round to match.
    _reported.push_back(collider.Id() < other.Id() ? touch : Reversed(touch));
}

void ContactReporter::Deliver() {
    // What the callbacks report in their turn waits for the next step.
    std::swap(_before, _now);
    // After the first swap _now holds the list of two steps ago. This swap trades it for the new
    // touches, and the old list is then cleared to gather the next ones.
    std::swap(_now, _reported);
    _reported.clear();
    std::ranges::sort(_now, {}, &ColliderPair::Key);
    _now.erase(std::ranges::unique(_now, {}, &ColliderPair::Key).begin(), _now.end());

    for (const Touch& touch : _now) {
        // Touches at rest are not told of but stay in the list, so a pair that wakes is told of as
        // a stay and not as a new contact.
        if (touch.isAwake) {
            const bool isNew = !Contains(_before, touch);
            Tell(touch, isNew);
            Tell(Reversed(touch), isNew);
        }
    }
}

void ContactReporter::Tell(const Touch& touch, bool isNew) {
    const auto areBothOn = [&touch] { return touch.first.Get() && touch.second.Get(); };
    if (!areBothOn()) {
        return;
    }
    const auto tell = isNew ? &Dispatcher::ContactEnter : &Dispatcher::ContactStay;
    const Contact contact{*touch.second.collider, touch.point, touch.normal, touch.relativeVelocity};
    Collider& collider = *touch.first.collider;
    tell(collider.GetObject(), contact);

    // A body on another object than its collider hears of the contact too. Both sides are looked
    // up again, since the call just made may have switched one off.
    const BodyProxy* body = areBothOn() ? ColliderProxy::Of(collider).Body() : nullptr;
    if (body && &body->GetObject() != &collider.GetObject()) {
        tell(body->GetObject(), contact);
    }
}

ContactReporter::Touch ContactReporter::Reversed(const Touch& touch) {
    return {{touch.second, touch.first}, touch.point, -touch.normal, -touch.relativeVelocity, touch.isAwake};
}

} // namespace Host
