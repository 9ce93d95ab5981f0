#pragma once

#include "platform/platform_error.h"

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace platform {

// Elements addressed by index. Element 0 is the template: loading element k
// makes a hidden copy of it.
//
// Loaded elements are made side by side in blocks rather than one allocation
// each, so a handler that walks tens of thousands of rows reads memory in order
// instead of hopping between scattered allocations. Elements never move once
// made.
template <class T> class ControlArray {
public:
    explicit ControlArray(std::unique_ptr<T> first) : template_(std::move(first))
    {
        slots_.push_back(template_.get());
    }
    ~ControlArray()
    {
        // Newest first, which is the cheapest order for the containers to forget them.
        for (auto block = blocks_.rbegin(); block != blocks_.rend(); ++block)
            (*block)->destroyAll();
        blocks_.clear();
        template_.reset();
    }
    ControlArray(const ControlArray &) = delete;
    ControlArray &operator=(const ControlArray &) = delete;

    bool exists(int index) const
    {
        return index >= 0 && index < int(slots_.size()) && slots_[std::size_t(index)];
    }

    T &operator[](int index) const
    {
        if (!exists(index))
            throw PlatformError("control array element does not exist");
        return *slots_[std::size_t(index)];
    }

    void load(int index)
    {
        if (index <= 0)
            throw PlatformError("only elements past the template can be loaded");
        if (exists(index))
            throw PlatformError("control array element is already loaded");
        if (!exists(0))
            throw PlatformError("control array has no template");
        if (index >= int(slots_.size()))
            slots_.resize(std::size_t(index) + 1, nullptr);
        if (blocks_.empty() || blocks_.back()->full())
            blocks_.push_back(std::make_unique<Block>());
        slots_[std::size_t(index)] = blocks_.back()->make(*template_);
        ++loaded_;
    }

    // The number of loaded elements, the template included.
    int count() const { return loaded_ + (template_ ? 1 : 0); }

    T *firstRow() const
    {
        for (std::size_t i = 1; i < slots_.size(); ++i) {
            if (slots_[i])
                return slots_[i];
        }
        return nullptr;
    }

    // Every loaded element after the template, in index order.
    template <class Visit> void forEachRow(Visit &&visit) const
    {
        const auto end = slots_.end();
        for (auto it = slots_.begin() + 1; it < end; ++it) {
            if (T *element = *it)
                visit(*element);
        }
    }

private:
    class Block {
    public:
        Block() {} // leaves the storage uninitialised
        Block(const Block &) = delete;
        Block &operator=(const Block &) = delete;
        ~Block() { destroyAll(); }

        bool full() const { return made_ == kCapacity; }
        // A copy of `original` in the next free place; if the copy throws, the place stays free.
        T *make(const T &original)
        {
            T *element = ::new (static_cast<void *>(storage_ + made_ * sizeof(T))) T(original);
            ++made_;
            return element;
        }
        void destroyAll()
        {
            while (made_ > 0) {
                --made_;
                std::launder(reinterpret_cast<T *>(storage_ + made_ * sizeof(T)))->~T();
            }
        }

    private:
        static constexpr std::size_t kCapacity = 256;
        alignas(T) std::byte storage_[kCapacity * sizeof(T)];
        std::size_t made_ = 0;
    };

    std::unique_ptr<T> template_;
    std::vector<std::unique_ptr<Block>> blocks_;
    // By index; null where nothing is loaded. Element 0 is the template.
    std::vector<T *> slots_;
    int loaded_ = 0;
};

} // namespace platform
