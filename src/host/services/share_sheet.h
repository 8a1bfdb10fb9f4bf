#pragma once
// The share sheet on the desktop: a small window showing the text with Copy and Close,
// or, where that window cannot be made, the clipboard alone.

#include "platform/platform_registry.h"
#include "platform/platform_services.h"

#include <QPointer>

class QQuickView;

namespace corvella::host {

class DesktopShareSheet : public platform::ShareService {
public:
    DesktopShareSheet() = default;
    ~DesktopShareSheet() override;
    DesktopShareSheet(const DesktopShareSheet &) = delete;
    DesktopShareSheet &operator=(const DesktopShareSheet &) = delete;

    static void registerWith(platform::Registrar &registrar);

    /// Shows the sheet near `origin` (global coordinates). An empty text is refused:
    /// the future fails and nothing is shown.
    QFuture<void> share(const QString &text, const QString &subject, const QRectF &origin) override;

private:
    QQuickView *sheet();

    // One window, made on first use and reused; the application deletes it when it quits,
    // which the pointer notices.
    QPointer<QQuickView> m_sheet;
    bool m_sheetUnavailable = false;
};

} // namespace corvella::host
