#pragma once
// A hash of QModelIndex for std::unordered_set and friends. Qt's qHash(QModelIndex) adds the row
// to the parent's pointer, which collides badly on wide parents; the parts are mixed here instead.
#include <QModelIndex>
#include <cstddef>

namespace OrvexComponent {

struct ModelIndexHash
{
    size_t operator()(const QModelIndex& index) const
    {
        size_t h = size_t(index.internalId()) * size_t(0x9E3779B97F4A7C15ull);
        h ^= (size_t(uint(index.row())) << 20) ^ size_t(uint(index.column())) ^ (h >> 29);
        return h * size_t(0xBF58476D1CE4E5B9ull);
    }
};

} // namespace OrvexComponent
