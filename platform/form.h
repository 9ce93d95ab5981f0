#pragma once

#include "platform/controls.h"
#include "platform/label_host.h"

#include <QWidget>
#include <memory>

namespace platform {

// A top-level window built from its description. It paints the labels placed
// directly on it.
class Form : public QWidget, public LabelHost {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    void setClientSizeTwips(float width, float height);
    void centreOnScreen();
    void showForm();
    void hideForm();

    // Creates the window, then runs its Load handler, as the platform does.
    template <class F, class... Args> static std::unique_ptr<F> create(Args &&...args)
    {
        auto form = std::make_unique<F>(std::forward<Args>(args)...);
        static_cast<Form *>(form.get())->formLoad();
        return form;
    }

protected:
    // Runs once, after the controls exist and before the window is first shown.
    virtual void formLoad() {}
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    Controls controls_;
};

} // namespace platform
