// Paged id tables: small integer ids mapped to pointers, the ids handed out by the table.
#pragma once

#include "CoreLog.h"
#include "VeltaneMath.h"

#include <cstdint>
#include <cstdlib>

namespace ns_zarn {

// Paged id tables: map small integer ids to pointers and hand the ids out
// themselves. Slots live in fixed-size pages arranged as a tree of one to three
// levels; an id is the concatenation of the slot indices along the path from the
// root, so a lookup is one shift-and-mask per level. Pages are made on demand and
// freed as soon as they empty (the root page always stays). Clear keeps the pages
// it empties for the ids handed out next: a table is typically cleared to be
// filled again, and handing the pages back to the heap there made every refill
// fault them in anew.
//
// HandleTable hands out ids only; LinkedHandleTable keeps its free slots on a
// two-way list so that a value can also be stored under a chosen id (InsertAt).
// Neither takes a lock: their users guard them.

namespace handle_table_detail {

enum SLOT_STATE : uint8_t { SLOT_FREE = 0, SLOT_CHILD_PAGE = 1, SLOT_VALUE = 2 };

// The page header; the page's slots follow it in the same allocation.
template <typename Slot>
struct Page {
    Slot* freeHead;   // next slot to hand out from the free (or released) list
    Slot* parentSlot; // the slot of the parent page that links here; null for the root
    Page* parent;
    Page* next; // neighbours in the level's free-page or full-page list
    Page* prev;
    uint16_t freeCount;
    uint16_t slotsPerPage;
    uint16_t bumpIndex; // HandleTable only: slots handed out from the never-used tail
    uint8_t level;

    Slot* Slots() { return reinterpret_cast<Slot*>(this + 1); }
    const Slot* Slots() const { return reinterpret_cast<const Slot*>(this + 1); }
    uint32_t IndexOf(const Slot* slot) { return static_cast<uint32_t>(slot - Slots()); }
};

// Slot links are 16-bit indices within the page (pages hold at most 32768 slots),
// kept in the slot's padding, so that the payload of a free slot is always null and
// a lookup can follow payloads without looking at states.
constexpr uint16_t NO_SLOT = 0xFFFF;

// HandleTable's slots: released slots form a one-way list, most recent first;
// never-used slots are taken from the page's tail.
struct ReleasedSlotPolicy {
    struct Slot {
        uint8_t state;
        uint16_t next; // the next released slot
        void* payload; // value or child page; null while free
    };
    using PageType = Page<Slot>;

    static void ResetSlots(PageType* page)
    {
        page->freeHead = nullptr;
        page->bumpIndex = 0;
    }

    static Slot* Pop(PageType* page)
    {
        Slot* slot = page->freeHead;
        if (slot) {
            page->freeHead = slot->next == NO_SLOT ? nullptr : &page->Slots()[slot->next];
            return slot;
        }
        if (page->bumpIndex >= page->slotsPerPage)
            return nullptr;
        return &page->Slots()[page->bumpIndex++];
    }

    static void Push(PageType* page, Slot* slot)
    {
        slot->next = page->freeHead ? static_cast<uint16_t>(page->IndexOf(page->freeHead)) : NO_SLOT;
        page->freeHead = slot;
    }
};

// LinkedHandleTable's slots: every free slot is on a two-way list, so any one
// of them can be taken out of the middle.
struct LinkedSlotPolicy {
    struct Slot {
        uint8_t state;
        uint16_t next; // the next free slot
        uint16_t prev; // the previous free slot
        void* payload; // value or child page; null while free
    };
    using PageType = Page<Slot>;

    static void ResetSlots(PageType* page)
    {
        Slot* pageSlots = page->Slots();
        const uint16_t count = page->slotsPerPage;
        for (uint32_t i = 0; i < count; ++i) {
            pageSlots[i].next = i + 1 < count ? static_cast<uint16_t>(i + 1) : NO_SLOT;
            pageSlots[i].prev = i > 0 ? static_cast<uint16_t>(i - 1) : NO_SLOT;
        }
        page->freeHead = pageSlots;
        page->bumpIndex = 0;
    }

    static Slot* Pop(PageType* page)
    {
        Slot* slot = page->freeHead;
        if (slot)
            Unlink(page, slot);
        return slot;
    }

    static void Unlink(PageType* page, Slot* slot)
    {
        Slot* pageSlots = page->Slots();
        if (slot->prev != NO_SLOT)
            pageSlots[slot->prev].next = slot->next;
        else
            page->freeHead = slot->next == NO_SLOT ? nullptr : &pageSlots[slot->next];
        if (slot->next != NO_SLOT)
            pageSlots[slot->next].prev = slot->prev;
        slot->next = NO_SLOT;
        slot->prev = NO_SLOT;
    }

    static void Push(PageType* page, Slot* slot)
    {
        const uint16_t index = static_cast<uint16_t>(page->IndexOf(slot));
        slot->next = page->freeHead ? static_cast<uint16_t>(page->IndexOf(page->freeHead)) : NO_SLOT;
        slot->prev = NO_SLOT;
        if (page->freeHead)
            page->freeHead->prev = index;
        page->freeHead = slot;
    }
};

// The page tree shared by both tables; SlotPolicy decides how a page keeps its
// free slots.
template <typename T, typename SlotPolicy>
class PagedTable {
public:
    using Slot = typename SlotPolicy::Slot;
    static constexpr uint32_t INVALID_ID = 0xFFFFFFFF;
    static constexpr uint8_t MAX_LEVELS = 3;

    // slotsPerPage: a power of two from 2 to 32768; levels: 1 to 3, with at most
    // 31 id bits in all.
    PagedTable(uint16_t slotsPerPage, uint8_t levels)
    {
        const signed char shift = Math::GetFirstBitPosition(slotsPerPage);
        if (shift < 1 || (slotsPerPage & (slotsPerPage - 1)) != 0 || levels < 1 || levels > MAX_LEVELS ||
            shift * levels > 31) {
            VELTANE_LOG_ERROR(CORE_LOGGER, "Unsupported id table shape %u x %u, using 1024 x 2",
                              static_cast<unsigned>(slotsPerPage), static_cast<unsigned>(levels));
            slotsPerPage = 1024;
            levels = 2;
        }
        m_SlotsPerPage = slotsPerPage;
        m_Mode = static_cast<uint8_t>(levels - 1);
        m_Shift = static_cast<uint16_t>(Math::GetFirstBitPosition(slotsPerPage));
        m_Mask = static_cast<uint16_t>(slotsPerPage - 1);
        m_Capacity = 1u << (m_Shift * levels);
        m_Root = AllocatePage(0);
        ResetLists();
    }

    PagedTable(const PagedTable&) = delete;
    PagedTable& operator=(const PagedTable&) = delete;

    ~PagedTable()
    {
        Clear();
        FreeList(m_SparePages);
        std::free(m_Root);
    }

    // The slot of an id, or null when a page on its path does not exist or the id
    // is beyond the capacity. The caller reads the slot's state and payload.
    Slot* GetSlot(uint32_t id) const
    {
        PageType* page = nullptr;
        return FindSlot(id, &page);
    }

    // The value stored under an id, or null. Free slots hold null payloads, so the
    // lookup follows payloads alone.
    T* Get(uint32_t id) const
    {
        if (id >= m_Capacity)
            return nullptr;
        const PageType* leaf = m_Root;
        if (m_Mode == 1) {
            leaf = static_cast<const PageType*>(m_Root->Slots()[id >> m_Shift].payload);
        } else if (m_Mode == 2) {
            const auto* middle = static_cast<const PageType*>(m_Root->Slots()[id >> (2 * m_Shift)].payload);
            leaf = middle ? static_cast<const PageType*>(middle->Slots()[(id >> m_Shift) & m_Mask].payload) : nullptr;
        }
        return leaf ? static_cast<T*>(leaf->Slots()[id & m_Mask].payload) : nullptr;
    }

    // Releases an id and returns its value; an id without a value returns null
    // and changes nothing.
    T* Remove(uint32_t id)
    {
        PageType* page = nullptr;
        Slot* slot = FindSlot(id, &page);
        if (!slot || slot->state != SLOT_VALUE)
            return nullptr;
        T* value = static_cast<T*>(slot->payload);
        ReleaseSlot(page, slot);
        --m_Count;
        return value;
    }

    // Empties the table, which then hands out ids as a new one. The pages below
    // the root are kept for reuse and freed with the table.
    void Clear()
    {
        for (uint8_t level = 1; level < MAX_LEVELS; ++level) {
            KeepAsSpare(m_FreePages[level]);
            KeepAsSpare(m_FullPages[level]);
        }
        InitializePage(m_Root, 0);
        ResetLists();
        m_Count = 0;
    }

    uint32_t GetCount() const { return m_Count; }
    uint32_t GetCapacity() const { return m_Capacity; }

protected:
    using PageType = typename SlotPolicy::PageType;

    // Adds a value under the next free id; INVALID_ID when the table is full.
    uint32_t AddValue(T* value)
    {
        const uint8_t deepest = m_Mode;
        if (!m_FreePages[deepest]) {
            int level = deepest - 1;
            while (level >= 0 && !m_FreePages[level])
                --level;
            if (level < 0)
                return INVALID_ID;
            if (!GrowFrom(m_FreePages[level]))
                return INVALID_ID;
        }
        PageType* page = m_FreePages[deepest];
        Slot* slot = TakeSlot(page);
        StoreValue(slot, value);
        return ComposeId(page, slot);
    }

    // Stores a value under a chosen id; null when the id is in use or beyond the
    // capacity (nothing changes then).
    Slot* InsertValueAt(uint32_t id, T* value)
    {
        if (id >= m_Capacity)
            return nullptr;
        PageType* page = m_Root;
        uint8_t level = 0;
        for (; level < m_Mode; ++level) {
            Slot* link = &page->Slots()[IndexAt(id, level)];
            if (link->state != SLOT_CHILD_PAGE)
                break;
            page = static_cast<PageType*>(link->payload);
        }
        if (level < m_Mode) {
            PageType* fresh[MAX_LEVELS] = {};
            if (!AllocatePath(level, fresh))
                return nullptr;
            for (; level < m_Mode; ++level) {
                Slot* link = &page->Slots()[IndexAt(id, level)];
                TakeExactSlot(page, link);
                page = AttachChild(page, link, fresh[level + 1]);
            }
        }
        Slot* slot = &page->Slots()[id & m_Mask];
        if (slot->state != SLOT_FREE)
            return nullptr;
        TakeExactSlot(page, slot);
        StoreValue(slot, value);
        return slot;
    }

private:
    uint32_t IndexAt(uint32_t id, uint8_t level) const { return (id >> (m_Shift * (m_Mode - level))) & m_Mask; }

    Slot* FindSlot(uint32_t id, PageType** pageOut) const
    {
        if (id >= m_Capacity)
            return nullptr;
        PageType* page = m_Root;
        switch (m_Mode) {
        case 2:
            if (!FollowLink(&page, id >> (2 * m_Shift)) || !FollowLink(&page, (id >> m_Shift) & m_Mask))
                return nullptr;
            break;
        case 1:
            if (!FollowLink(&page, id >> m_Shift))
                return nullptr;
            break;
        default:
            break;
        }
        *pageOut = page;
        return &page->Slots()[id & m_Mask];
    }

    // Steps from a page to the child page linked at a slot; false when the slot
    // holds no link.
    static bool FollowLink(PageType** page, uint32_t index)
    {
        const Slot& link = (*page)->Slots()[index];
        if (link.state != SLOT_CHILD_PAGE)
            return false;
        *page = static_cast<PageType*>(link.payload);
        return true;
    }

    void StoreValue(Slot* slot, T* value)
    {
        slot->state = SLOT_VALUE;
        slot->payload = value;
        ++m_Count;
    }

    uint32_t ComposeId(PageType* page, Slot* slot) const
    {
        uint32_t id = page->IndexOf(slot);
        uint32_t shift = m_Shift;
        for (; page->parent; page = page->parent, shift += m_Shift)
            id |= page->parent->IndexOf(page->parentSlot) << shift;
        return id;
    }

    // Adds one new page per level below `page` down to the deepest level.
    bool GrowFrom(PageType* page)
    {
        PageType* fresh[MAX_LEVELS] = {};
        if (!AllocatePath(page->level, fresh))
            return false;
        for (uint8_t level = page->level; level < m_Mode; ++level)
            page = AttachChild(page, TakeSlot(page), fresh[level + 1]);
        return true;
    }

    // Allocates the pages of the levels below `level` before anything is linked,
    // so a failed allocation leaves the table unchanged.
    bool AllocatePath(uint8_t level, PageType* (&fresh)[MAX_LEVELS])
    {
        for (uint8_t below = level + 1; below <= m_Mode; ++below) {
            fresh[below] = AllocatePage(below);
            if (!fresh[below]) {
                for (uint8_t done = level + 1; done < below; ++done)
                    std::free(fresh[done]);
                VELTANE_LOG_ERROR(CORE_LOGGER, "Out of memory for an id table page of %u slots",
                                  static_cast<unsigned>(m_SlotsPerPage));
                return false;
            }
        }
        return true;
    }

    PageType* AttachChild(PageType* parent, Slot* link, PageType* child)
    {
        link->state = SLOT_CHILD_PAGE;
        link->payload = child;
        child->parent = parent;
        child->parentSlot = link;
        PushFront(m_FreePages[child->level], child);
        return child;
    }

    PageType* AllocatePage(uint8_t level)
    {
        PageType* page = m_SparePages;
        if (page) {
            m_SparePages = page->next;
        } else {
            page = static_cast<PageType*>(std::malloc(sizeof(PageType) + sizeof(Slot) * m_SlotsPerPage));
            if (!page)
                return nullptr;
        }
        InitializePage(page, level);
        return page;
    }

    void InitializePage(PageType* page, uint8_t level) const
    {
        page->parentSlot = nullptr;
        page->parent = nullptr;
        page->next = nullptr;
        page->prev = nullptr;
        page->freeCount = m_SlotsPerPage;
        page->slotsPerPage = m_SlotsPerPage;
        page->level = level;
        Slot* pageSlots = page->Slots();
        for (uint32_t i = 0; i < m_SlotsPerPage; ++i) {
            pageSlots[i].state = SLOT_FREE;
            pageSlots[i].payload = nullptr;
        }
        SlotPolicy::ResetSlots(page);
    }

    Slot* TakeSlot(PageType* page)
    {
        Slot* slot = SlotPolicy::Pop(page);
        CountTaken(page);
        return slot;
    }

    void TakeExactSlot(PageType* page, Slot* slot)
    {
        SlotPolicy::Unlink(page, slot);
        CountTaken(page);
    }

    void CountTaken(PageType* page)
    {
        if (--page->freeCount == 0) {
            Unlink(m_FreePages[page->level], page);
            PushFront(m_FullPages[page->level], page);
        }
    }

    void ReleaseSlot(PageType* page, Slot* slot)
    {
        slot->state = SLOT_FREE;
        slot->payload = nullptr;
        if (page->freeCount == 0) {
            Unlink(m_FullPages[page->level], page);
            PushFront(m_FreePages[page->level], page);
        }
        SlotPolicy::Push(page, slot);
        if (++page->freeCount < m_SlotsPerPage || page == m_Root)
            return;
        Unlink(m_FreePages[page->level], page);
        ReleaseSlot(page->parent, page->parentSlot);
        std::free(page);
    }

    static void PushFront(PageType*& head, PageType* page)
    {
        page->prev = nullptr;
        page->next = head;
        if (head)
            head->prev = page;
        head = page;
    }

    static void Unlink(PageType*& head, PageType* page)
    {
        if (page->prev)
            page->prev->next = page->next;
        else
            head = page->next;
        if (page->next)
            page->next->prev = page->prev;
        page->next = nullptr;
        page->prev = nullptr;
    }

    // Moves a page list onto the spare list, linked through `next`.
    void KeepAsSpare(PageType* page)
    {
        while (page) {
            PageType* next = page->next;
            page->next = m_SparePages;
            m_SparePages = page;
            page = next;
        }
    }

    static void FreeList(PageType* page)
    {
        while (page) {
            PageType* next = page->next;
            std::free(page);
            page = next;
        }
    }

    void ResetLists()
    {
        for (uint8_t level = 0; level < MAX_LEVELS; ++level) {
            m_FreePages[level] = nullptr;
            m_FullPages[level] = nullptr;
        }
        m_FreePages[0] = m_Root;
    }

    PageType* m_FreePages[MAX_LEVELS] = {};
    PageType* m_FullPages[MAX_LEVELS] = {};
    uint8_t m_Mode = 0;
    PageType* m_Root = nullptr;
    PageType* m_SparePages = nullptr; // emptied by Clear, reused before the heap is asked
    uint32_t m_Count = 0;
    uint32_t m_Capacity = 0;
    uint16_t m_SlotsPerPage = 0;
    uint16_t m_Shift = 0;
    uint16_t m_Mask = 0;
};

} // namespace handle_table_detail

// Ids in use are handed out lowest first on a fresh page; after releases the
// most recently released id of the current page comes back first.
template <typename T>
class HandleTable : public handle_table_detail::PagedTable<T, handle_table_detail::ReleasedSlotPolicy> {
    using Base = handle_table_detail::PagedTable<T, handle_table_detail::ReleasedSlotPolicy>;

public:
    using Base::Base;

    // The new id, or INVALID_ID when the table is full.
    uint32_t Add(T* value) { return Base::AddValue(value); }
};

template <typename T>
class LinkedHandleTable : public handle_table_detail::PagedTable<T, handle_table_detail::LinkedSlotPolicy> {
    using Base = handle_table_detail::PagedTable<T, handle_table_detail::LinkedSlotPolicy>;

public:
    using Base::Base;
    using typename Base::Slot;

    // The new id, or INVALID_ID when the table is full.
    uint32_t Alloc(T* value) { return Base::AddValue(value); }

    // Stores a value under a chosen id (for example one read from a file). Returns
    // the slot, or null when the id is in use or beyond the capacity; the table is
    // unchanged then.
    Slot* InsertAt(uint32_t id, T* value) { return Base::InsertValueAt(id, value); }
};

} // namespace ns_zarn
