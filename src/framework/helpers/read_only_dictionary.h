/*
 * Lets code read a std::map without being able to change it. Reads go straight to the map, so its
 * owner's later changes show at once and iteration runs in key order. The changing methods exist
 * but throw NotSupportedError.
 */
#pragma once

#include <algorithm>
#include <map>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>

namespace Ferrobin::Misc {

class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A live view of a map, which must outlive it. Every change through the view throws.
template <class K, class V>
class ReadOnlyDictionary {
public:
    using Pair = std::pair<K, V>;

    explicit ReadOnlyDictionary(const std::map<K, V>& dictionary) : _dictionary(dictionary) {}
    // Refuses a temporary map at compile time, since the stored reference would dangle after the
    // statement.
    explicit ReadOnlyDictionary(std::map<K, V>&&) = delete;

    // Only builds the exception; the caller throws it.
    static NotSupportedError ReadOnlyException() { return NotSupportedError("This dictionary is read-only"); }

    int Count() const { return static_cast<int>(_dictionary.size()); }
    bool IsReadOnly() const { return true; }
    auto begin() const { return _dictionary.begin(); }
    auto end() const { return _dictionary.end(); }
    auto Keys() const { return std::views::keys(_dictionary); }
    auto Values() const { return std::views::values(_dictionary); }

    bool ContainsKey(const K& key) const { return _dictionary.contains(key); }
    bool Contains(const Pair& pair) const {
        // The key test comes first because Get throws for a missing key.
        return ContainsKey(pair.first) && Get(pair.first) == pair.second;
    }
    /// Throws for a missing key.
    const V& Get(const K& key) const { return _dictionary.at(key); }

    // A missing key resets the output to V().
    bool TryGetValue(const K& key, V& value) const {
        const auto found = _dictionary.find(key);
        value = found == end() ? V() : found->second;
        return found != end();
    }

    void CopyTo(std::span<Pair> pairs, int index) const {
        // std::ssize is signed, so a span that is too small gives a negative limit and each index
        // is refused: 2 slots less 5 entries is -3.
        if (index < 0 || index > std::ssize(pairs) - Count()) throw std::out_of_range("The pairs do not fit");
        std::ranges::copy(_dictionary, pairs.begin() + index);
    }

    void Add(const K&, const V&) { throw ReadOnlyException(); }
    void Add(const Pair&) { throw ReadOnlyException(); }
    void Set(const K&, const V&) { throw ReadOnlyException(); }
    bool Remove(const K&) { throw ReadOnlyException(); }
    bool Remove(const Pair&) { throw ReadOnlyException(); }
    void Clear() { throw ReadOnlyException(); }

private:
    // Copies of the view share the same map, and a view cannot be assigned to another.
    const std::map<K, V>& _dictionary;
};

}  // namespace Ferrobin::Misc
