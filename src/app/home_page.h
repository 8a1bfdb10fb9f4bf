#pragma once
// State of the home screen: waits for the registry and its seven reads, then gives the five
// tabs (categories, types, favourites, all knots, new knots) with their captions, each with
// its count in parentheses when the tab-count flag is set.

#include "model/category.h"
#include "model/category_type.h"
#include "util/async_value.h"
#include "util/reloading_state.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <stdexcept>

namespace corvella {

/// One tab: its caption and the page it shows, a category list of a type or a knot list of a code.
struct HomeTab {
    enum class Kind { Categories, Knots };
    QString caption;
    Kind kind = Kind::Categories;
    QString key; ///< the category type (CATEGORY, TYPE) or the category code (FAVORITES, ALL, NEW)

    /// {"caption", "kind": "categories" or "knots", "key"}, as the QML page reads it.
    QVariantMap toMap() const;
    friend bool operator==(const HomeTab &, const HomeTab &) = default;
};

/// The counts behind the five tabs, in tab order.
using HomeCounts = std::array<qint64, 5>;

/// The tabs home cannot do without are missing from the data.
class HomeTabsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The five tabs from the translated category types and categories of the language: the first
/// type CATEGORY, the first type TYPE, the first category FAVORITES, ALL and NEW. With
/// `withCounts` each caption is followed by " (" count ")". Throws HomeTabsError naming what
/// is missing.
QList<HomeTab> buildHomeTabs(const QList<CategoryType> &types, const QList<Category> &categories,
                             const HomeCounts &counts, bool withCounts);

class HomePageState : public ReloadingState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString langCode READ langCode WRITE setLangCode NOTIFY inputsChanged)
    Q_PROPERTY(bool tabCounts READ tabCounts WRITE setTabCounts NOTIFY inputsChanged)
    Q_PROPERTY(int build READ build WRITE setBuild NOTIFY inputsChanged)
    Q_PROPERTY(corvella::AsyncValue *tabs READ tabs CONSTANT)

public:
    explicit HomePageState(QObject *parent = nullptr);

    QString langCode() const { return m_langCode; }
    void setLangCode(const QString &code);
    bool tabCounts() const { return m_tabCounts; }
    void setTabCounts(bool shown);
    /// The root's build counter: every build of the root reads the tabs afresh.
    int build() const { return m_build; }
    void setBuild(int build);

    /// The tabs as a list of HomeTab maps; the previous list stays while a reload runs.
    AsyncValue *tabs() { return &m_tabs; }

signals:
    void inputsChanged();

protected:
    void reload() override;

private:
    QString m_langCode;
    bool m_tabCounts = false;
    int m_build = 0;
    AsyncValue m_tabs;
};

} // namespace corvella
