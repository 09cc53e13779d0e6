#pragma once
// The cartridge screen: whose session it is, the diets to choose from and a
// status line. It shows and asks; reading the folder and starting the engine
// are the controller's (DovedovaApp) and the session supervisor's.
#include "launcher/handover/cartutx_catalogue.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QTreeWidget;

class CartutxScreen : public QWidget {
    Q_OBJECT
public:
    CartutxScreen(const QString& user_name, QWidget* parent);

    // The list as found, `preselected` chosen (ignored when the list is empty).
    void fill(const QList<Cartutx>& cartutxos, int preselected);
    // True until the list is filled for the first time.
    bool never_filled() const { return !filled_; }
    std::optional<Cartutx> selected() const;
    void set_status(const QString& text);

    QTreeWidget* list() const { return list_; }
    QLabel* status_line() const { return status_line_; }

signals:
    void open_requested();
    void change_password_requested();
    void exit_requested();
    void logout_requested();

private:
    QList<Cartutx> cartutxos_;
    bool filled_ = false;
    QPointer<QTreeWidget> list_;
    QPointer<QLabel> status_line_;
};
