// ObjectIdBitSet: the ids of the objects that hold a value in one property column.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <numeric>
#include <vector>

namespace ns_zarn {

// The set of object ids that hold a value in one property column: one bit per
// id in pages of 4096 ids, made on demand and freed once empty. Objects are
// made, changed and destroyed in runs of nearby ids, so neighbouring ids share
// a cache line here where a hash set would scatter them. Iterates in ascending
// id order.
class ObjectIdBitSet {
    static constexpr unsigned int PAGE_BITS = 4096;
    static constexpr unsigned int WORDS_PER_PAGE = PAGE_BITS / 64;

    struct Page {
        uint64_t words[WORDS_PER_PAGE] = {};
        unsigned int count = 0;
    };

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = unsigned int;
        using difference_type = std::ptrdiff_t;
        using pointer = const unsigned int*;
        using reference = unsigned int;

        // The first id at or after id.
        const_iterator(const ObjectIdBitSet* set, size_t id) : m_Set(set), m_Id(set->NextFrom(id)) {}
        unsigned int operator*() const { return static_cast<unsigned int>(m_Id); }
        const_iterator& operator++()
        {
            m_Id = m_Set->NextFrom(m_Id + 1);
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return m_Id != other.m_Id; }
        bool operator==(const const_iterator& other) const { return m_Id == other.m_Id; }

    private:
        const ObjectIdBitSet* m_Set;
        size_t m_Id; // End() past the last id
    };

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, End()); }

    // Appends the ids in ascending order, walking each word once (iterating
    // looks each id up afresh from its predecessor).
    void AppendTo(std::vector<unsigned int>& ids) const
    {
        size_t at = ids.size();
        ids.resize(at + m_Size);
        unsigned int* out = ids.data();
        for (size_t pageIndex = 0; pageIndex < m_Pages.size(); ++pageIndex) {
            const Page* page = m_Pages[pageIndex].get();
            if (!page)
                continue;
            for (unsigned int wordIndex = 0; wordIndex < WORDS_PER_PAGE; ++wordIndex) {
                const auto first = static_cast<unsigned int>(pageIndex * PAGE_BITS + wordIndex * 64);
                uint64_t word = page->words[wordIndex];
                if (word == ~uint64_t(0)) { // a full word (common: nearby ids) in one vectorised run
                    std::iota(out + at, out + at + 64, first);
                    at += 64;
                    continue;
                }
                for (; word; word &= word - 1)
                    out[at++] = first + static_cast<unsigned int>(__builtin_ctzll(word));
            }
        }
    }
    size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }

    // True when id was not in the set yet.
    bool insert(unsigned int id)
    {
        const size_t pageIndex = id / PAGE_BITS;
        if (pageIndex >= m_Pages.size())
            m_Pages.resize(pageIndex + 1);
        std::unique_ptr<Page>& page = m_Pages[pageIndex];
        if (!page)
            page = std::make_unique<Page>();
        uint64_t& word = page->words[(id % PAGE_BITS) / 64];
        const uint64_t bit = uint64_t(1) << (id % 64);
        if (word & bit)
            return false;
        word |= bit;
        ++page->count;
        ++m_Size;
        return true;
    }

    // The number of ids removed (0 or 1).
    size_t erase(unsigned int id)
    {
        const size_t pageIndex = id / PAGE_BITS;
        Page* page = pageIndex < m_Pages.size() ? m_Pages[pageIndex].get() : nullptr;
        if (!page)
            return 0;
        uint64_t& word = page->words[(id % PAGE_BITS) / 64];
        const uint64_t bit = uint64_t(1) << (id % 64);
        if (!(word & bit))
            return 0;
        word &= ~bit;
        --m_Size;
        if (--page->count == 0)
            m_Pages[pageIndex].reset();
        return 1;
    }

    size_t count(unsigned int id) const
    {
        const size_t pageIndex = id / PAGE_BITS;
        const Page* page = pageIndex < m_Pages.size() ? m_Pages[pageIndex].get() : nullptr;
        return page && (page->words[(id % PAGE_BITS) / 64] >> (id % 64) & 1) ? 1 : 0;
    }

    void clear()
    {
        m_Pages.clear();
        m_Size = 0;
    }

private:
    // One past the last id any page can hold: the end position of iteration.
    size_t End() const { return m_Pages.size() * PAGE_BITS; }

    // The smallest id in the set at or after id; End() when there is none.
    size_t NextFrom(size_t id) const
    {
        for (size_t pageIndex = id / PAGE_BITS; pageIndex < m_Pages.size(); ++pageIndex, id = pageIndex * PAGE_BITS) {
            const Page* page = m_Pages[pageIndex].get();
            if (!page)
                continue;
            const size_t firstWord = (id % PAGE_BITS) / 64;
            for (size_t wordIndex = firstWord; wordIndex < WORDS_PER_PAGE; ++wordIndex) {
                uint64_t word = page->words[wordIndex];
                if (wordIndex == firstWord)
                    word &= ~uint64_t(0) << (id % 64); // the ids before id do not count
                if (word)
                    return pageIndex * PAGE_BITS + wordIndex * 64 + __builtin_ctzll(word);
            }
        }
        return End();
    }

    std::vector<std::unique_ptr<Page>> m_Pages;
    size_t m_Size = 0;
};

} // namespace ns_zarn
