/*
 * Shows the host's commands in a tree grouped by subsystem, each leaf storing its index into
 * commands_. Activating a leaf calls runCommand, which starts a run, copies its fields, makes the
 * call, and passes the before and after copies to showFields to mark the differences. The
 * constructor installs the single process-wide callback listener, which logs into this window, and
 * the destructor clears it. The session and the command vector are held by reference and must
 * outlive the window.
 */
#include "host_window.h"

#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "host_session.h"

namespace kvaux::host {
namespace {

// Only leaf rows carry this value, so activating a group row does nothing.
constexpr int kCommandRole = Qt::UserRole;

QString text(const std::string& s) { return QString::fromStdString(s); }

// Cells can be selected but not edited; a changed row is bold on pale yellow in all three columns.
QTableWidgetItem* cell(const QString& text, bool changed) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  if (changed) {
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
    item->setBackground(QColor(255, 236, 160));
  }
  return item;
}

}  // namespace

HostWindow::HostWindow(const HostSession& session, const std::vector<Command>& commands)
    : session_(session), commands_(commands) {
  setWindowTitle(QStringLiteral("Kelvane - stand-in host"));
  auto* split = new QSplitter(Qt::Horizontal, this);
  list_ = new QTreeWidget(split);
  list_->setHeaderLabel(QStringLiteral("Commands"));
  auto* right = new QWidget(split);
  auto* column = new QVBoxLayout(right);
  heading_ = new QLabel(QStringLiteral("Double-click a command to call its export."), right);
  heading_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  fields_ = new QTableWidget(0, 3, right);
  fields_->setHorizontalHeaderLabels({QStringLiteral("Field"), QStringLiteral("Before"), QStringLiteral("After")});
  fields_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  fields_->verticalHeader()->hide();
  log_ = new QPlainTextEdit(right);
  log_->setReadOnly(true);
  // Only the newest 2000 lines are kept.
  log_->setMaximumBlockCount(2000);
  column->addWidget(heading_);
  column->addWidget(fields_, 3);
  column->addWidget(new QLabel(QStringLiteral("Log (set-up, results, callback slots):"), right));
  column->addWidget(log_, 1);
  split->setStretchFactor(1, 1);
  split->setSizes({320, 780});
  setCentralWidget(split);
  resize(1100, 720);

  fillCommandList();
  for (const std::string& step : session_.setUpSteps()) log(text(step));
  // This replaces any earlier listener, and the lambda captures this, so the destructor must reset
  // it.
  setCallbackListener([this](int slot, int argument) {
    log(QStringLiteral("callback slot %1 called with %2").arg(slot).arg(argument));
  });
  connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    const QVariant index = item->data(0, kCommandRole);
    if (index.isValid()) runCommand(index.toULongLong());
  });
}

HostWindow::~HostWindow() { setCallbackListener(nullptr); }

void HostWindow::fillCommandList() {
  QMap<QString, QTreeWidgetItem*> groups;
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    const QString subsystem = text(c.subsystem);
    // A reference into the map slot: the first command of a subsystem creates that group. Groups
    // appear in order of first use, not sorted.
    QTreeWidgetItem*& group = groups[subsystem];
    if (!group) {
      group = new QTreeWidgetItem(list_, {subsystem});
      group->setExpanded(true);
    }
    auto* item = new QTreeWidgetItem(group, {text(c.exportName)});
    item->setData(0, kCommandRole, QVariant::fromValue<qulonglong>(i));
    // Commands whose export is missing stay listed but are disabled, so they cannot be activated.
    if (!session_.library().symbol(c.exportName.c_str())) {
      item->setDisabled(true);
      item->setToolTip(0, QStringLiteral("not in the library"));
    } else if (c.kind != Kind::Dialog) {
      item->setToolTip(0, QStringLiteral("works without a window"));
    }
  }
}

void HostWindow::runCommand(std::size_t index) {
  // at() throws on an out-of-range index, since runCommand is public.
  const Command& c = commands_.at(index);
  auto run = c.start(session_.library());
  if (!run) {
    log(text(c.exportName) + QStringLiteral(": not in the library"));
    return;
  }
  // The fields are copied before the call, so the later diff compares against the untouched
  // record.
  const Fields before = run->fields();
  const auto result = run->call();
  const QString outcome = result ? QStringLiteral("returned %1").arg(*result) : QStringLiteral("returned nothing");
  heading_->setText(QStringLiteral("<b>%1</b> %2").arg(text(c.exportName), outcome));
  log(text(c.exportName) + QLatin1Char(' ') + outcome);
  showFields(before, run->fields());
}

void HostWindow::showFields(const Fields& before, const Fields& after) {
  QHash<QString, QString> earlier;
  // If a name appears twice, the last value wins.
  for (const Field& f : before) earlier.insert(text(f.name), text(f.value));
  fields_->setRowCount(static_cast<int>(after.size()));
  for (std::size_t row = 0; row < after.size(); ++row) {
    // A field absent before the call gets an empty old value. For example, Depth going from 1.0 to
    // 2.5 gives the row "Depth  *", "1.0", "2.5".
    const QString old = earlier.value(text(after[row].name));
    const bool changed = old != text(after[row].value);
    const int r = static_cast<int>(row);
    // Rows follow the order of the after list; fields that only existed before the call are not
    // shown.
    fields_->setItem(r, 0, cell(text(after[row].name) + (changed ? QStringLiteral("  *") : QString()), changed));
    fields_->setItem(r, 1, cell(old, changed));
    fields_->setItem(r, 2, cell(text(after[row].value), changed));
  }
}

void HostWindow::log(const QString& line) { log_->appendPlainText(line); }

}  // namespace kvaux::host
