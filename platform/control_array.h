#pragma once

#include "platform/platform_error.h"

#include <memory>
#include <vector>

namespace platform {

// Elements addressed by index. Element 0 is the template: loading element k
// makes a hidden copy of it.
template <class T> class ControlArray {
public:
    explicit ControlArray(std::unique_ptr<T> first) { slots_.push_back(std::move(first)); }
    ~ControlArray()
    {
        // Newest first, which is the cheapest order for the containers to forget them.
        while (!slots_.empty())
            slots_.pop_back();
    }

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
        checkOperation("Load");
        if (index <= 0)
            throw PlatformError("only elements past the template can be loaded");
        if (exists(index))
            throw PlatformError("control array element is already loaded");
        if (!exists(0))
            throw PlatformError("control array has no template");
        if (index >= int(slots_.size()))
            slots_.resize(std::size_t(index) + 1);
        slots_[std::size_t(index)] = std::make_unique<T>(*slots_.front());
    }

    // The number of loaded elements, the template included.
    int count() const
    {
        int n = 0;
        for (const auto &slot : slots_)
            n += slot ? 1 : 0;
        return n;
    }

    T *firstRow() const
    {
        for (std::size_t i = 1; i < slots_.size(); ++i) {
            if (slots_[i])
                return slots_[i].get();
        }
        return nullptr;
    }

    // Every loaded element after the template, in index order.
    template <class Visit> void forEachRow(Visit &&visit) const
    {
        if (slots_.empty())
            return;
        const auto end = slots_.end();
        for (auto it = slots_.begin() + 1; it < end; ++it) {
            if (T *element = it->get())
                visit(*element);
        }
    }

private:
    std::vector<std::unique_ptr<T>> slots_;
};

} // namespace platform
