/*
 * Shares text through a QML dialog that is loaded once and reused. If the dialog cannot be built,
 * the text goes to the clipboard instead. share fills the dialog's sharedText, subject and copied
 * properties, ties it to the window the user is working in, and places it below the origin
 * rectangle. The future is finished at once, before the user acts.
 */
#include "share_sheet.h"

#include "future_helpers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QtMath>

namespace corvella::host {

namespace {

const QUrl sheetSource(QStringLiteral("qrc:/corvella/host/ShareSheet.qml"));

/// The window the sheet belongs to: the one the user is working in, if any.
QWindow *anchorWindow(const QWindow *sheet) {
    // The focused window wins unless it is the sheet itself; otherwise the first visible top-level
    // window is used. Null leaves the sheet without a transient parent.
    if (QWindow *focused = QGuiApplication::focusWindow(); focused && focused != sheet)
        return focused;
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window != sheet && window->isVisible())
            return window;
    return nullptr;
}

/// Below the origin rectangle, kept on the screen that holds it.
QPoint placement(const QRectF &origin, const QSize &size, const QScreen *screen) {
    QPoint position = origin.bottomLeft().toPoint();
    if (!screen)
        return position;
    const QRect area = screen->availableGeometry();
    // The upper bound is never below area.left(), so a sheet wider than the screen sits at the
    // left edge. Example: with area 0..1919, width 400 and origin x 1800, x becomes 1519.
    position.setX(qBound(area.left(), position.x(), qMax(area.left(), area.right() - size.width())));
    position.setY(qBound(area.top(), position.y(), qMax(area.top(), area.bottom() - size.height())));
    return position;
}

} // namespace

DesktopShareSheet::~DesktopShareSheet() {
    // The view has no parent, so it is deleted here. If aboutToQuit has already deleted it, the
    // pointer is null.
    delete m_sheet.data();
}

void DesktopShareSheet::registerWith(platform::Registrar &registrar) {
    registrar.publish<platform::ShareService>(std::make_shared<DesktopShareSheet>());
}

QFuture<void> DesktopShareSheet::share(const QString &text, const QString &subject, const QRectF &origin) {
    if (text.isEmpty())
        return failedFuture<void>(QStringLiteral("the share sheet refuses an empty text"));

    QQuickView *view = sheet();
    if (!view) {
        QGuiApplication::clipboard()->setText(text);
        return QtFuture::makeReadyFuture();
    }
    QQuickItem *root = view->rootObject();
    root->setProperty("sharedText", text);
    root->setProperty("subject", subject);
    root->setProperty("copied", false);
    view->setTitle(subject.isEmpty() ? QStringLiteral("Share") : subject);
    view->setTransientParent(anchorWindow(view));
    // A null origin keeps the window where it was.
    if (!origin.isNull()) {
        const QScreen *screen = QGuiApplication::screenAt(origin.center().toPoint());
        view->setPosition(placement(origin, view->size(), screen ? screen : view->screen()));
    }
    view->show();
    view->requestActivate();
    return QtFuture::makeReadyFuture();
}

QQuickView *DesktopShareSheet::sheet() {
    // A failed load is remembered, so later shares skip it and go straight to the clipboard.
    if (m_sheet || m_sheetUnavailable)
        return m_sheet;

    auto *view = new QQuickView;
    view->setObjectName(QStringLiteral("shareSheet"));
    view->setFlag(Qt::Dialog);
    view->setModality(Qt::ApplicationModal);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setSource(sheetSource);
    if (view->status() != QQuickView::Ready || !view->rootObject()) {
        // Without its window the sheet still does its job: the text is on the clipboard.
        delete view;
        m_sheetUnavailable = true;
        return nullptr;
    }
    view->resize(qCeil(view->rootObject()->implicitWidth()), qCeil(view->rootObject()->implicitHeight()));
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, view,
                     &QObject::deleteLater);
    m_sheet = view;
    return view;
}

} // namespace corvella::host
