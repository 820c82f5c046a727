#pragma once

#include <array>
#include <cstddef>

namespace varelo {

/// One value for each name of an enumeration whose names count up from 0, reached by the name
/// rather than by a position: `entries[Entry::Heading]`. Iterating goes in the names' order.
template <class Key, class Value, std::size_t Count> class ByKey
{
public:
    Value& operator[](Key key) { return m_values[static_cast<std::size_t>(key)]; }
    const Value& operator[](Key key) const { return m_values[static_cast<std::size_t>(key)]; }

    auto begin() { return m_values.begin(); }
    auto end() { return m_values.end(); }
    auto begin() const { return m_values.begin(); }
    auto end() const { return m_values.end(); }
    static constexpr std::size_t size() { return Count; }

    bool operator==(const ByKey&) const = default;

private:
    std::array<Value, Count> m_values{};
};

} // namespace varelo
