#pragma once

#include <QStringList>

namespace platform {

// Where the names of the display fonts come from.
class FontCatalogue {
public:
    virtual ~FontCatalogue() = default;
    virtual QStringList families() const = 0;
};

// A fixed list of names, in the order given.
class FixedFontCatalogue : public FontCatalogue {
public:
    explicit FixedFontCatalogue(QStringList names) : names_(std::move(names)) {}
    QStringList families() const override { return names_; }

private:
    QStringList names_;
};

} // namespace platform
