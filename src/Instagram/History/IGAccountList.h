#pragma once

#include "Instagram/History/IGAccount.h"

#include <QSet>

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

/// An immutable list of accounts that reads like a vector. Copies share everything, and any thread may read one.
class IGAccountList {
public:
    /// An account as a list holds it. The numbers are those of the `IGAccountPool` that made the list, if one did.
    struct Entry {
        IGAccount account;
        quint32 id = 0;
        quint32 nameId = 0;
    };

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = IGAccount;
        using difference_type = std::ptrdiff_t;
        using pointer = const IGAccount*;
        using reference = const IGAccount&;

        const_iterator() = default;
        explicit const_iterator(const Entry* const* position)
            : m_position(position)
        {
        }

        reference operator*() const { return (*m_position)->account; }
        pointer operator->() const { return &**this; }
        reference operator[](difference_type offset) const { return *(*this + offset); }

        const_iterator& operator+=(difference_type offset) { return *this = *this + offset; }
        const_iterator& operator-=(difference_type offset) { return *this += -offset; }
        const_iterator& operator++() { return *this += 1; }
        const_iterator& operator--() { return *this -= 1; }
        const_iterator operator++(int) { return const_iterator(m_position++); }
        const_iterator operator--(int) { return const_iterator(m_position--); }
        const_iterator operator+(difference_type offset) const { return const_iterator(m_position + offset); }
        const_iterator operator-(difference_type offset) const { return const_iterator(m_position - offset); }
        friend const_iterator operator+(difference_type offset, const_iterator it) { return it + offset; }
        difference_type operator-(const_iterator other) const { return m_position - other.m_position; }
        auto operator<=>(const const_iterator&) const = default;

    private:
        const Entry* const* m_position = nullptr;
    };
    using iterator = const_iterator;
    using value_type = IGAccount;

    IGAccountList() = default;
    IGAccountList(std::vector<IGAccount> accounts);
    IGAccountList(const QList<IGAccount>& accounts);
    IGAccountList(std::initializer_list<IGAccount> accounts);

    qsizetype size() const { return qsizetype(entries().size()); }
    bool isEmpty() const { return size() == 0; }
    const IGAccount& operator[](qsizetype index) const { return begin()[index]; }
    const_iterator begin() const { return const_iterator(entries().data()); }
    const_iterator end() const { return begin() + size(); }

    /// The accounts that `keep` accepts, in order and still shared with this list.
    IGAccountList filtered(const std::function<bool(const IGAccount&)>& keep) const;

    /// The accounts at these positions, in the order given and still shared with this list.
    IGAccountList picked(std::span<const qsizetype> positions) const;

    /// Each of these walks the list, so keep the result.
    QStringList usernames() const;
    QSet<QString> usernameSet() const;

    std::span<const Entry* const> entries() const { return m_data ? m_data->entries : std::span<const Entry* const>(); }

    bool operator==(const IGAccountList& other) const;

private:
    friend class IGAccountPool;

    /// A deque never moves its elements, so a pool can grow while other threads read its lists.
    using Storage = std::deque<Entry>;

    struct Data {
        /// Whatever holds the entries: a list's own storage, or a pool's.
        std::shared_ptr<const void> storage;
        std::vector<const Entry*> entries;
    };

    static IGAccountList over(std::shared_ptr<const void> storage, std::vector<const Entry*> entries);

    std::shared_ptr<const Data> m_data;
};

void toJson(JsonWriter& json, const IGAccountList& list);
void fromJson(JsonValue json, IGAccountList& list);
