// A list inside a save record whose elements are shared: whoever holds an
// element (a model's datum, say) holds the record itself, so a change made
// through it is in the next write, and adding or removing other elements
// never moves it. As a value the list is a plain list of records: copies are
// deep, equality compares the records, and record JSON writes a JSON array.
#pragma once
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

namespace TovFramework {

template <class T>
class RecordList {
public:
    using value_type = T;
    // Lets record JSON read and write the list as an array of T.
    using RecordListTag = void;

    template <bool Const>
    class Iterator {
    public:
        using Base = std::conditional_t<Const, typename std::vector<std::shared_ptr<T>>::const_iterator,
                                        typename std::vector<std::shared_ptr<T>>::iterator>;
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const T&, T&>;
        using pointer = std::conditional_t<Const, const T*, T*>;

        Iterator() = default;
        explicit Iterator(Base at) : at(at) {}
        reference operator*() const { return **at; }
        pointer operator->() const { return at->get(); }
        Iterator& operator++() { ++at; return *this; }
        Iterator operator++(int) { Iterator was = *this; ++at; return was; }
        Iterator& operator--() { --at; return *this; }
        Iterator& operator+=(difference_type n) { at += n; return *this; }
        Iterator operator+(difference_type n) const { return Iterator(at + n); }
        difference_type operator-(const Iterator& other) const { return at - other.at; }
        reference operator[](difference_type n) const { return *at[n]; }
        bool operator==(const Iterator& other) const = default;
        auto operator<=>(const Iterator& other) const = default;
        // The shared record the iterator is at.
        const std::shared_ptr<T>& Shared() const { return *at; }

    private:
        Base at{};
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    RecordList() = default;
    RecordList(std::initializer_list<T> records) {
        for (const T& record : records) push_back(record);
    }
    RecordList(const RecordList& other) { CopyFrom(other); }
    RecordList& operator=(const RecordList& other) {
        if (this != &other) {
            items.clear();
            CopyFrom(other);
        }
        return *this;
    }
    RecordList(RecordList&&) noexcept = default;
    RecordList& operator=(RecordList&&) noexcept = default;

    std::size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
    void clear() { items.clear(); }
    void reserve(std::size_t count) { items.reserve(count); }

    T& operator[](std::size_t at) { return *items[at]; }
    const T& operator[](std::size_t at) const { return *items[at]; }
    const std::shared_ptr<T>& Shared(std::size_t at) const { return items[at]; }
    T& front() { return *items.front(); }
    const T& front() const { return *items.front(); }
    T& back() { return *items.back(); }
    const T& back() const { return *items.back(); }

    iterator begin() { return iterator(items.begin()); }
    iterator end() { return iterator(items.end()); }
    const_iterator begin() const { return const_iterator(items.begin()); }
    const_iterator end() const { return const_iterator(items.end()); }

    // Appends a new record and answers it, shared.
    const std::shared_ptr<T>& push_back(T record) {
        items.push_back(std::make_shared<T>(std::move(record)));
        return items.back();
    }
    // Appends a record someone already shares; a null one is not added.
    void Add(std::shared_ptr<T> record) {
        if (record) items.push_back(std::move(record));
    }
    // Takes this very record out of the list (not an equal one); false when
    // it is not there.
    bool Remove(const T* record) {
        auto it = std::find_if(items.begin(), items.end(), [record](const auto& item) { return item.get() == record; });
        if (it == items.end()) return false;
        items.erase(it);
        return true;
    }
    // Takes all of these very records out in one pass, keeping the order of
    // the rest; answers how many went.
    std::size_t RemoveAll(std::vector<const T*> records) {
        if (records.empty()) return 0;
        std::sort(records.begin(), records.end());
        return std::erase_if(items, [&records](const auto& item) {
            return std::binary_search(records.begin(), records.end(), static_cast<const T*>(item.get()));
        });
    }
    bool Contains(const T* record) const {
        return std::any_of(items.begin(), items.end(), [record](const auto& item) { return item.get() == record; });
    }

    bool operator==(const RecordList& other) const {
        return std::equal(items.begin(), items.end(), other.items.begin(), other.items.end(),
                          [](const auto& a, const auto& b) { return *a == *b; });
    }

private:
    void CopyFrom(const RecordList& other) {
        items.reserve(other.items.size());
        for (const auto& item : other.items) items.push_back(std::make_shared<T>(*item));
    }

    std::vector<std::shared_ptr<T>> items;
};

}  // namespace TovFramework
