#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "core/CoreFwd.h"
#include "host/Host.h"

namespace GameCore::Scripts::Utilities::SerializableCollections {

/// An authored table from keys to values, kept as a list of pairs in the order they were written. The tables are
/// a few entries long, so a search of the list is as quick as an index would be.
/// Pairs that repeat a key stay in the stored list in their places, and every read passes them by.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    struct KeyValuePair {
        TKey Key{};
        TValue Value{};

        bool operator==(const KeyValuePair&) const = default;
    };

    SerializableDictionary() = default;

    /// Of several pairs with one key the first wins.
    explicit SerializableDictionary(std::vector<KeyValuePair> stored) {
        for (KeyValuePair& pair : stored) {
            if (ContainsKey(pair.Key)) {
                _keyCollision = true;
                _skipped.push_back({_list.size(), std::move(pair)});
            } else {
                _list.push_back(std::move(pair));
            }
        }
    }

    /// Whether the stored list repeated a key.
    bool KeyCollision() const { return _keyCollision; }
    /// Only told to whoever asks: nothing here checks it.
    bool IsReadOnly() const { return _isReadOnly; }
    void SetReadOnly(bool isReadOnly) { _isReadOnly = isReadOnly; }

    /// Every pair as it is stored, the repeated ones included.
    std::vector<KeyValuePair> StoredList() const {
        std::vector<KeyValuePair> stored;
        auto skipped = _skipped.begin();
        for (std::size_t i = 0; i <= _list.size(); ++i) {
            for (; skipped != _skipped.end() && skipped->place == i; ++skipped) {
                stored.push_back(skipped->pair);
            }
            if (i < _list.size()) {
                stored.push_back(_list[i]);
            }
        }
        return stored;
    }
    int Count() const { return static_cast<int>(_list.size()); }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    std::vector<TKey> Keys() const { return Column(&KeyValuePair::Key); }
    std::vector<TValue> Values() const { return Column(&KeyValuePair::Value); }

    /// Null for a missing key.
    const TValue* TryGetValue(const TKey& key) const {
        const auto pair = std::ranges::find(_list, key, &KeyValuePair::Key);
        return pair != _list.end() ? &pair->Value : nullptr;
    }

    bool ContainsKey(const TKey& key) const { return TryGetValue(key) != nullptr; }
    bool Contains(const KeyValuePair& pair) const { return std::ranges::find(_list, pair) != _list.end(); }

    /// A missing key is a fault.
    const TValue& operator[](const TKey& key) const {
        const TValue* value = TryGetValue(key);
        if (!value) {
            throw Host::Fault("The given key was not present in the dictionary.");
        }
        return *value;
    }

    void Set(const TKey& key, TValue value) {
        const auto pair = std::ranges::find(_list, key, &KeyValuePair::Key);
        if (pair != _list.end()) {
            pair->Value = std::move(value);
        } else {
            _list.push_back({key, std::move(value)});
        }
    }

    /// A key that is already there is a fault.
    void Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) {
            throw Host::Fault("An item with the same key has already been added.");
        }
        _list.push_back({key, std::move(value)});
    }

    void Add(const KeyValuePair& pair) { Add(pair.Key, pair.Value); }

    bool Remove(const TKey& key) {
        const auto pair = std::ranges::find(_list, key, &KeyValuePair::Key);
        if (pair == _list.end()) {
            return false;
        }
        const auto place = static_cast<std::size_t>(pair - _list.begin());
        _list.erase(pair);
        for (Skipped& skipped : _skipped) {
            if (skipped.place > place) {
                --skipped.place;
            }
        }
        return true;
    }

    bool Remove(const KeyValuePair& pair) { return Contains(pair) && Remove(TKey(pair.Key)); }

    void Clear() {
        _list.clear();
        _skipped.clear();
    }

    void CopyTo(std::span<KeyValuePair> array, int arrayIndex) const {
        if (array.data() == nullptr) {
            throw Host::Fault("The array cannot be null.");
        }
        if (arrayIndex < 0) {
            throw Host::Fault("The starting array index cannot be negative.");
        }
        if (std::ssize(array) - arrayIndex < Count()) {
            throw Host::Fault("The destination array has fewer elements than the collection.");
        }
        std::ranges::copy(_list, array.begin() + arrayIndex);
    }

private:
    template <class T>
    std::vector<T> Column(T KeyValuePair::*member) const {
        std::vector<T> column;
        for (const KeyValuePair& pair : _list) {
            column.push_back(pair.*member);
        }
        return column;
    }

    /// A pair passed by, stored before the pair of _list at its place, or after them all.
    struct Skipped {
        std::size_t place;
        KeyValuePair pair;
    };

    std::vector<KeyValuePair> _list;
    std::vector<Skipped> _skipped;
    bool _keyCollision = false;
    bool _isReadOnly = false;
};

/// A map.
template <class TKey, class TValue>
void Read(const Host::Value& value, SerializableDictionary<TKey, TValue>& out) {
    std::vector<typename SerializableDictionary<TKey, TValue>::KeyValuePair> stored;
    for (const Host::Node::Entry& entry : value.AsMap()) {
        auto& pair = stored.emplace_back();
        const Host::Node key = Host::Node::Scalar(entry.key, entry.value.Source());
        Read(value.Inner(key), pair.Key);
        Read(value.Inner(entry.value), pair.Value);
    }
    out = SerializableDictionary<TKey, TValue>(std::move(stored));
}

} // namespace GameCore::Scripts::Utilities::SerializableCollections
