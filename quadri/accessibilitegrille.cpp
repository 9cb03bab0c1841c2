/*
 * Presents the cells of a VueGrille to screen readers as children of a table, although they are
 * not widgets. The factory gives Qt an AccessibleVue for the view; that object creates an
 * AccessibleCase when a cell is first asked for and remembers its id. Cells store no text or
 * geometry: both are read from the view at the time of the request. SignalerCaseChangee announces
 * that a cell's name has changed.
 */
#include "accessibilitegrille.h"

#include "vuegrille.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

namespace {
// One cell, known by its number. The QPointer turns null if the widget is destroyed while a reader
// still holds this interface, hence the null tests below.
class AccessibleCase : public QAccessibleInterface {
public:
    AccessibleCase(VueGrille *vue, std::int32_t n)
        : vue_(vue)
        , n_(n)
    {
    }
    // The number can outlive a grid that has shrunk, so it is checked against the current count.
    bool isValid() const override { return vue_ && n_ < vue_->nombreDeCases(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return vue_ ? vue_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(vue_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return vue_ && t == QAccessible::Name ? vue_->descriptionCase(n_) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!vue_)
            return {};
        const QRect r = vue_->rectCase(n_);
        // Accessibility rectangles are in screen coordinates, while rectCase answers in those of
        // the view.
        return {vue_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State etat;
        etat.invisible = !vue_ || !vue_->isVisible();
        return etat;
    }
    std::int32_t numero() const { return n_; }

private:
    QPointer<VueGrille> vue_;
    std::int32_t n_;
};

class AccessibleVue : public QAccessibleWidget {
public:
    explicit AccessibleVue(VueGrille *vue)
        : QAccessibleWidget(vue, QAccessible::Table)
    {
    }
    // The widget may already be half destroyed here: oublier() works from the ids alone and
    // doesn't touch it.
    ~AccessibleVue() override { oublier(); }
    int childCount() const override { return vue()->nombreDeCases(); }
    QAccessibleInterface *child(int i) const override
    {
        if (i < 0 || i >= childCount())
            return nullptr;
        // Ids are valid for one grid size. Going from 100 cells to 64 deletes the interfaces made
        // so far and starts again with 64 zeros, zero meaning "not created yet".
        if (ids_.size() != std::size_t(childCount())) {
            oublier();
            ids_.assign(std::size_t(childCount()), 0);
        }
        QAccessible::Id &id = ids_[std::size_t(i)];
        // Registering hands ownership to Qt's accessibility cache, so the interface is released
        // through its id in oublier(), not with delete.
        if (!id)
            id = QAccessible::registerAccessibleInterface(new AccessibleCase(vue(), i));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface *enfant) const override
    {
        const auto *c = dynamic_cast<const AccessibleCase *>(enfant);
        return c && c->numero() < childCount() ? c->numero() : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const std::optional<std::int32_t> n = vue()->caseEn(vue()->mapFromGlobal(QPoint(x, y)));
        return n ? child(*n) : nullptr;
    }

private:
    VueGrille *vue() const { return static_cast<VueGrille *>(widget()); }
    void oublier() const
    {
        for (const QAccessible::Id id : ids_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        ids_.clear();
    }
    mutable std::vector<QAccessible::Id> ids_;
};

QAccessibleInterface *Fabrique(const QString &classe, QObject *objet)
{
    if (classe == QLatin1String("VueGrille") && objet && objet->isWidgetType())
        return new AccessibleVue(static_cast<VueGrille *>(objet));
    return nullptr;
}
} // namespace

void InstallerAccessibiliteVueGrille()
{
    // The static initialiser runs once, so repeated calls don't install the factory again.
    static const bool installee = [] {
        QAccessible::installFactory(Fabrique);
        return true;
    }();
    (void)installee;
}

void SignalerCaseChangee(VueGrille *vue, std::int32_t n)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(vue);
    // child() creates the interface if needed and gives null for a number outside the grid, in
    // which case no event is sent.
    if (QAccessibleInterface *enfant = interface ? interface->child(n) : nullptr) {
        QAccessibleEvent evenement(enfant, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&evenement);
    }
}
