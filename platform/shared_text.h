#pragma once

#include <QString>

namespace platform {

// Text that many labels hold at once. Labels live on the user-interface thread
// only, so the count needs no atomic operations, which QString would pay twice
// per row each time a keystroke hands the same text to every row.
class SharedText {
public:
    SharedText() = default;
    explicit SharedText(const QString &text) : block_(new Block{text, 1}) {}
    SharedText(const SharedText &other) : block_(other.block_)
    {
        if (block_)
            ++block_->refs;
    }
    SharedText &operator=(const SharedText &other)
    {
        if (other.block_)
            ++other.block_->refs;
        release();
        block_ = other.block_;
        return *this;
    }
    ~SharedText() { release(); }

    const QString &text() const { return block_ ? block_->text : empty(); }

private:
    struct Block {
        QString text;
        int refs;
    };
    static const QString &empty();
    void release()
    {
        if (block_ && --block_->refs == 0)
            delete block_;
        block_ = nullptr;
    }

    Block *block_ = nullptr;
};

} // namespace platform
