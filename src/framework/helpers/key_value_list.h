/*
 * A map that remembers insertion order, kept as two parallel vectors in which position i of one
 * belongs to position i of the other. Key lookups search the key vector from the front. Entries
 * enter through Insert and leave through RemoveAt or Clear, which change both vectors together.
 * The vectors are reached through references, so the same code serves lists of its own and lists
 * lent by a caller.
 */
#pragma once

#include <algorithm>
#include <any>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/format.h"

namespace Ferrobin::Misc {

class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& message = "") : std::logic_error(message) {}
};

/// The operations of a list of untyped values, every one of them refused.
class UntypedList {
public:
    void Add(const std::any&) { throw NotImplementedError("Use KeyValueList[key] = value or insert"); }
    void Insert(int, const std::any&) {
        throw NotImplementedError("Use Insert(K key, V value) or Insert(KeyValuePair<K, V>)");
    }
    void Remove(const std::any&) { throw NotImplementedError("Use Remove(K key)"); }
    bool IsSynchronized() const { throw NotImplementedError(); }
    std::any SyncRoot() const { throw NotImplementedError(); }
    bool Contains(const std::any&) const { throw NotImplementedError(); }
    int IndexOf(const std::any&) const { throw NotImplementedError(); }
    std::any& operator[](int) { throw NotImplementedError(); }
    void CopyTo(std::span<std::any>, int) const { throw NotImplementedError(); }
};

/// Values under unique keys, in the order of insertion. A missing key or an index outside the list throws
/// `std::out_of_range`.
template <class K, class V>
class KeyValueList {
public:
    KeyValueList() = default;
    /// Works on these two parallel lists themselves, which must outlive it.
    KeyValueList(std::vector<K>& keys, std::vector<V>& values) : keyList(keys), valList(values) {}
    /// The copy has lists of its own.
    KeyValueList(const KeyValueList& other) { AddRange(other); }

    int Count() const { return static_cast<int>(valList.size()); }
    bool IsFixedSize() const { return false; }
    bool IsReadOnly() const { return false; }
    UntypedList Untyped() const { return {}; }

    /// -1 when absent.
    int IndexOf(const K& key) const {
        // The first match wins. Insert refuses duplicates, but keys already in a caller's vector
        // are not checked.
        const auto found = std::ranges::find(keyList, key);
        return found == keyList.end() ? -1 : static_cast<int>(found - keyList.begin());
    }
    bool ContainsKey(const K& key) const { return IndexOf(key) >= 0; }
    bool Contains(const V& value) const { return std::ranges::find(valList, value) != valList.end(); }

    // A missing key resets the output to V() rather than leaving it alone.
    bool TryGetValue(const K& key, V& value) const {
        const int index = IndexOf(key);
        value = index < 0 ? V() : GetAt(index);
        return index >= 0;
    }
    V Get(const K& key) const { return GetAt(IndexOfPresent(key)); }
    /// Replaces the key's value in its place, or else appends.
    void Set(const K& key, V value) {
        if (const int index = IndexOf(key); index >= 0) return SetAt(index, std::move(value));
        Insert(Count(), key, std::move(value));
    }

    // Returns a copy, so changing the result does not change the list. A negative index becomes a
    // huge unsigned number, which at() refuses.
    V GetAt(int index) const { return valList.at(static_cast<std::size_t>(index)); }
    void SetAt(int index, V value) { valList.at(static_cast<std::size_t>(index)) = std::move(value); }

    void Insert(int index, const K& key, V value) {
        if (ContainsKey(key)) throw std::invalid_argument("Cannot insert duplicate key.");
        // Count() itself is allowed and appends: with 3 entries, 0 to 3 pass and 4 throws. Both
        // checks run before either vector changes, so a refused insert leaves the pairs intact.
        CheckIndex(index, Count());
        keyList.insert(keyList.begin() + index, key);
        valList.insert(valList.begin() + index, std::move(value));
    }
    void Insert(int index, const std::pair<K, V>& pair) { Insert(index, pair.first, pair.second); }

    void Remove(const K& key) { RemoveAt(IndexOfPresent(key)); }
    void RemoveAt(int index) {
        // In an empty list the last index is -1, so every index throws.
        CheckIndex(index, Count() - 1);
        keyList.erase(keyList.begin() + index);
        valList.erase(valList.begin() + index);
    }
    // Also empties the caller's vectors when the list was built on them.
    void Clear() {
        keyList.clear();
        valList.clear();
    }

    void CopyTo(std::span<V> values, int index) const {
        // The last start that fits is the size of the span less Count(): 5 slots and 3 entries
        // allow 0 to 2. A span that is too small makes the limit negative and always throws.
        CheckIndex(index, static_cast<int>(values.size()) - Count());
        std::ranges::copy(valList, values.begin() + index);
    }
    // Merges by key, not by position: copying [a:1, b:2] into [b:5, c:3] gives [b:2, c:3, a:1].
    void CopyTo(KeyValueList& other, int /*index*/) const {
        for (const auto& [key, value] : Pairs()) other.Set(key, value);
    }
    void AddRange(const KeyValueList& other) { other.CopyTo(*this, 0); }

    /// A view of the entries, in order.
    auto Pairs() const {
        // Lazy: it refers to this list and must not outlive it, nor should entries be added or
        // removed during the walk. The pairs hold copies. Each step searches for its key again, so
        // walking 100 entries takes up to 5050 key comparisons.
        return keyList | std::views::transform([this](const K& key) { return std::pair(key, Get(key)); });
    }

    /// "[a:1, b:2]".
    std::string ToString() const {
        std::string entries;
        for (const auto& [key, value] : Pairs()) {
            if (!entries.empty()) entries += ", ";
            entries += Format("{0}:{1}", key, value);
        }
        return Format("[{0}]", entries);
    }

private:
    static void CheckIndex(int index, int last) {
        if (index < 0 || index > last) throw std::out_of_range(Format("Index {0} is out of range", index));
    }

    int IndexOfPresent(const K& key) const {
        const int index = IndexOf(key);
        if (index < 0) throw std::out_of_range("The key is not in the list");
        return index;
    }

    std::vector<K> _ownKeys;
    std::vector<V> _ownValues;
    // The default and copy constructors use these initialisers; the constructor for a caller's
    // lists binds the references elsewhere. A generated copy constructor would bind to the other
    // list's vectors, hence the handwritten one. Reference members also rule out assignment.
    std::vector<K>& keyList = _ownKeys;
    std::vector<V>& valList = _ownValues;
};

}  // namespace Ferrobin::Misc
