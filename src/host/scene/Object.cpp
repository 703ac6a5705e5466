/*
 * Keeps the tree of objects: parents own their children, and creating, moving or deleting an
 * object updates the parent's list. Create, SetActive and SetParent end by having the dispatcher
 * work out the object's activity anew, which leads to the component callbacks. FindNearest and
 * FindObject search the tree by name.
 */
#include "host/scene/Object.h"

#include "host/base/Fault.h"
#include "host/engine/PerRun.h"
#include "host/scene/Component.h"
#include "host/scene/Dispatcher.h"
#include "host/scene/Scenes.h"

namespace Host {
namespace {

int liveCount = 0;

} // namespace

Object* FindNearest(Object& scope, std::string_view name, const Object* skipped) {
    static std::vector<Object*> queue;
    queue.assign(1, &scope);
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (Object* child : queue[i]->Children()) {
            // Names are tested as children are found, level by level, so the first match is the
            // shallowest. The scope itself is not tested.
            if (child->Name() == name) {
                return child;
            }
            if (child != skipped && !child->Children().empty()) {
                queue.push_back(child);
            }
        }
    }
    return nullptr;
}

Object& Object::Create(std::string name, Object* parent) {
    auto* object = new Object(std::move(name), parent ? parent : &Scenes::Active().Root());
    PerRun<Dispatcher>().RefreshActivity(*object);
    return *object;
}

Object::Object(std::string name, Object* parent) : _name(std::move(name)), _parent(parent) {
    if (parent) {
        parent->_children.push_back(this);
    }
    ++liveCount;
}

Object::~Object() {
    // Each child takes itself off this list in Detach, which ends the loop.
    while (!_children.empty()) {
        delete _children.back();
    }
    while (!_components.empty()) {
        _components.pop_back();
    }
    Detach();
    --liveCount;
}

std::string Object::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void Object::SetActive(bool active) {
    _activeSelf = active;
    PerRun<Dispatcher>().RefreshActivity(*this);
}

void Object::SetParent(Object& parent) {
    // A scene's root stays a root, and a parent at or below this object would close a loop.
    if (!_parent || parent.IsInside(*this)) {
        throw Fault(Path() + " cannot become a child of " + parent.Path());
    }
    const Vec3 position = _transform.Position();
    const Quat rotation = _transform.Rotation();
    const Vec3 scale = _transform.Scale();

    Detach();
    _parent = &parent;
    parent._children.push_back(this);
    _transform.Invalidate();

    _transform.SetPositionAndRotation(position, rotation);
    // A world scale of 6 under a parent of 2 becomes a local 3. If the parent is flat on an axis
    // there is nothing to divide by, and the local scale stays.
    if (const Vec3 outer = parent._transform.Scale(); std::abs(outer.x * outer.y * outer.z) > 0) {
        _transform.SetLocalScale(scale / outer);
    }
    PerRun<Dispatcher>().RefreshActivity(*this);
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Object* Object::FindObject(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // For "../Arm" the first step is the parent, and the rest, "Arm", is sought below it.
    Object* found = name == "." ? this : name == ".." ? _parent : FindNearest(*this, name);
    return found && slash != std::string_view::npos ? found->FindObject(path.substr(slash + 1)) : found;
}

void Object::Destroy() {
    PerRun<Dispatcher>().DestroyLater(*this);
}

void Object::SurviveSceneLoads() {
    SetParent(Scenes::Application().Root());
}

int Object::LiveCount() {
    return liveCount;
}

void Object::Detach() {
    if (_parent) {
        // From the back, where a parent that is being destroyed takes its children from.
        auto& siblings = _parent->_children;
        // base() of a reverse iterator is one past its element, so the step by next makes it the
        // element itself.
        siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
    }
}

void Object::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    component->_object = this;
    component->_type = &type;
    _components.push_back(std::move(component));
}

void Object::AddAndCreate(std::unique_ptr<Component> component, const TypeInfo& type) {
    // Taken now, since the move below empties the pointer.
    Component& added = *component;
    Attach(std::move(component), type);
    added.OnLoaded();
    PerRun<Dispatcher>().Refresh(added);
}

} // namespace Host
