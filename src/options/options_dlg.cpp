/*
 * Builds the options dialog and moves the user between its pages. Every tree item carries an int
 * value: zero for a heading, otherwise the 1-based index of its page in pages_, whose callback
 * pageCreated starts and loads each page when it is created. A change of tree selection first runs
 * leaveCurrent on the old page, and if that fails it puts the selection back. OK leaves the
 * current page, saves every created page inside one profile batch, and only then stores them all
 * into the record. The filter box hides tree items whose caption and page labels lack its text,
 * and it highlights matching controls on the page being shown.
 */
#include "options/options_dlg.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "frame/app.h"
#include "frame/settings.h"
#include "options/options_state.h"
#include "options/record_fields.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/ui/control_id.h"
#include "platform/ui/help.h"
#include "platform/ui/ids.h"

namespace kvaux::options {
namespace {

constexpr int kValueRole = Qt::UserRole;

// A null item or a heading gives 0, which every caller takes as no page.
int itemValue(const QTreeWidgetItem* item) { return item ? item->data(0, kValueRole).toInt() : 0; }

// A child item reads like "Files > Read"; a deeper item names only its parent, as "Read > IGES",
// not the whole path.
QString itemCaption(const QTreeWidgetItem* item) {
  return item->parent() ? item->parent()->text(0) + QStringLiteral(" > ") + item->text(0) : item->text(0);
}

// Escape in a filter box that holds text clears it instead of closing the
// dialog.
class EscapeClears : public QObject {
 public:
  using QObject::QObject;
  // Only Escape on a non-empty line edit is consumed; on an empty edit the key passes on to the
  // dialog as usual.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        !edit->text().isEmpty()) {
      edit->clear();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

// pages_ is built on *area_, so area_ must stay declared before pages_ in the class, because
// members initialize in declaration order.
COptionsDlg::COptionsDlg(OptionsRecord& record, bool verifyOnly, OpenAt openAt)
    : Dialog(QStringLiteral("Options"), Options{Buttons::None, true, false, true}),
      record_(record),
      verifyOnly_(verifyOnly),
      openAt_(openAt),
      filter_(new QLineEdit),
      tree_(new QTreeWidget),
      area_(new QStackedWidget),
      pages_(*area_, [this](OptionPage& page) { pageCreated(page); }) {
  setHelp({"kvaux-_toolsoptions_options.htm", {}});

  auto* frame = new QWidget;
  auto* columns = new QHBoxLayout(frame);
  columns->setContentsMargins(0, 0, 0, 0);
  auto* left = new QVBoxLayout;
  filter_->setPlaceholderText(QStringLiteral("Filter (Ctrl+F)"));
  filter_->setClearButtonEnabled(true);
  // The filter object is parented to the edit, so it is deleted with it.
  filter_->installEventFilter(new EscapeClears(filter_));
  left->addWidget(filter_);
  left->addWidget(tree_, 1);
  columns->addLayout(left);
  columns->addWidget(area_, 1);
  ui::setControlId(filter_, kFilter);
  ui::setControlId(tree_, kTree);
  ui::setControlId(area_, kPageArea);
  custom(ui::IDSTATIC, {}, frame);

  tree_->setHeaderHidden(true);
  tree_->setRootIsDecorated(true);
  tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tree_->setDragEnabled(false);
  tree_->setMinimumWidth(190);
  area_->setMinimumSize(520, 460);

  beginRow();
  button(ui::IDOK, QStringLiteral("OK"), true);
  button(ui::IDCANCEL, QStringLiteral("Cancel"));
  button(kResetDefaults, QStringLiteral("&Reset Defaults"));
  button(ui::IDHELP, QStringLiteral("Help"));
  end();
  onClick(ui::IDOK, [this] { onOk(); });
  onClick(ui::IDCANCEL, [this] { onCancel(); });
  onClick(ui::IDHELP, [this] { showHelp(); });
  // Posted, as the page may be in the middle of handling the click.
  onClick(kResetDefaults, [this] {
    QMetaObject::invokeMethod(
        window(),
        [this] {
          if (OptionPage* page = pages_.current()) page->resetDefaults();
        },
        Qt::QueuedConnection);
  });

  QObject::connect(tree_, &QTreeWidget::currentItemChanged, window(),
                   [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) { selectionChanged(current, previous); });
  // One branch open at a time: opening one closes its open siblings.
  QObject::connect(tree_, &QTreeWidget::itemExpanded, window(), [this](QTreeWidgetItem* item) {
    // Top-level items have no parent, so their siblings are the children of the invisible root.
    QTreeWidgetItem* parent = item->parent() ? item->parent() : tree_->invisibleRootItem();
    // While a filter is typed, applyFilter expands every branch that has a match, so the rule of
    // one open branch is set aside.
    if (!filter_->text().isEmpty()) return;
    for (int i = 0; i < parent->childCount(); ++i)
      if (parent->child(i) != item) parent->child(i)->setExpanded(false);
  });
  QObject::connect(filter_, &QLineEdit::textChanged, window(), [this](const QString& text) { applyFilter(text); });
  auto* find = new QShortcut(QKeySequence::Find, window());
  QObject::connect(find, &QShortcut::activated, window(), [this] {
    filter_->setFocus(Qt::ShortcutFocusReason);
    filter_->selectAll();
  });

  // The tree and the pages are built at dialog init, not in the constructor.
  onInit([this] { start(); });
}

COptionsDlg::~COptionsDlg() = default;

// ---- Start -----------------------------------------------------------------

void COptionsDlg::start() {
  // The Settings paths are set from the record before the tree is built, so before any page is
  // created and started.
  settings::initializePaths(textFromField(record_.settingsPath, sizeof record_.settingsPath).toStdString(),
                           paths::executablePath());
  if (verifyOnly_) {
    buildTree(verificationTree());
    // The first item of the verification tree is "Verification", a page with value 1.
    tree_->setCurrentItem(tree_->topLevelItem(0));
    return;
  }
  buildTree(wholeTree());
  if (openAt_ != OpenAt::LastPage) {
    // The chosen page is selected and at once run through its leave step; the stored last page
    // plays no part in this case.
    selectTemplate(openAt_ == OpenAt::Shading ? templates::kShading : templates::kSolidworks);
    leaveCurrent();
    return;
  }
  // Palette and System > Paths are always created, so they are always
  // loaded, saved and stored.
  pages_.showTemplate(templates::kPalette);
  pages_.showTemplate(templates::kSystemPaths);
  State& s = state();
  // On a first run lastPage is -1 and becomes 1, which in the whole tree is Startup, the first
  // page item.
  if (s.lastPage < 0) s.lastPage = 1;
  // If no item carries that value, page 0 is shown directly, and caption, help and holder switch
  // are not updated.
  if (QTreeWidgetItem* item = findItem(s.lastPage)) tree_->setCurrentItem(item);
  else pages_.show(0);
}

void COptionsDlg::buildTree(std::span<const TreeNode> nodes) {
  pages_.removeAll();
  tree_->clear();
  branchCount_ = 0;
  int inserted = 0;
  std::vector<QTreeWidgetItem*> parents;
  for (const TreeNode& node : nodes) {
    // parents holds one item per depth, so cutting it back to node.depth leaves this node's parent
    // last; depth may rise by at most one from one node to the next.
    parents.resize(static_cast<size_t>(node.depth));
    auto* item = parents.empty() ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(parents.back());
    item->setText(0, QString::fromUtf8(node.label));
    ++inserted;
    if (node.templateId == 0) {
      ++branchCount_;
      item->setData(0, kValueRole, 0);
    } else {
      pages_.add(node.templateId);
      // Values count only the page items. In the whole tree System is a heading (0), Startup is
      // inserted 2nd less 1 heading = 1, Paths is 6-1=5, Files is a heading, and Print is 8-2=6.
      // Each value minus one matches the order of pages_.add.
      item->setData(0, kValueRole, inserted - static_cast<int>(branchCount_));
    }
    parents.push_back(item);
  }
}

void COptionsDlg::selectTemplate(unsigned templateId) {
  for (int i = 0; i < pages_.size(); ++i)
    if (pages_.templateAt(i) == templateId) {
      // Item value i+1 belongs to page index i, as buildTree numbers them; an id that is not
      // listed selects nothing.
      if (QTreeWidgetItem* item = findItem(i + 1)) tree_->setCurrentItem(item);
      return;
    }
}

QTreeWidgetItem* COptionsDlg::findItem(int value) const {
  // Depth first from the first root: children before the next sibling.
  QTreeWidgetItemIterator it(tree_);
  for (; *it; ++it)
    if (itemValue(*it) == value) return *it;
  return nullptr;
}

// ---- Moving between pages ----------------------------------------------------

void COptionsDlg::selectionChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
  // reverting_ stops the programmatic reselect of previous from running the leave step a second
  // time.
  if (reverting_ || !current) return;
  const int value = itemValue(current);
  // A heading has no page, so the page shown before stays in the area.
  if (value == 0) return;
  // On failure the tree goes back to previous and the failed field takes the focus; lastPage and
  // the shown page stay as they were.
  if (previous && pages_.current() && !leaveCurrent()) {
    reverting_ = true;
    tree_->setCurrentItem(previous);
    reverting_ = false;
    pages_.current()->focusFailedField();
    return;
  }
  // In a verification-only run the values index the shorter tree, so they are not kept as
  // lastPage.
  if (!verifyOnly_) state().lastPage = value;
  pages_.show(value - 1);
  // VerifyMode 2 is taken as true solids, so any other mode switches the holder settings on.
  if (OptionPage* page = pages_.current()) page->holderSwitch(record_.verification.VerifyMode != 2);
  setCaption(itemCaption(current));
  setHelp(pages_.current()->help());
  highlightMatches();
}

bool COptionsDlg::leaveCurrent() {
  OptionPage* page = pages_.current();
  // With no current page, the move counts as allowed.
  if (!page) return true;
  switch (page->role()) {
    case PageRole::Palette:
      // A palette page never refuses the move: leaveInto runs and the move goes on.
      page->leaveInto(record_);
      return true;
    case PageRole::Verification:
      // Its only typed field is clamped, not refused; text that is no
      // number at all is still met with the field's message.
      if (!page->validate()) return false;
      page->store(record_);
      return true;
    case PageRole::Ordinary:
      if (!page->validate()) return false;
      page->leave();
      return true;
  }
  return true;
}

// For a KeyedPage the order matters: start reads the Settings keys into its values, then load
// writes the record's fields over them and refreshes the controls.
void COptionsDlg::pageCreated(OptionPage& page) {
  page.start();
  page.load(record_);
}

// ---- Buttons -------------------------------------------------------------------

// A field that does not pass keeps the dialog open with the focus in it.
void COptionsDlg::onOk() {
  if (!leaveCurrent()) {
    pages_.current()->focusFailedField();
    return;
  }
  // Only the created pages are saved and stored: those ever shown, plus Palette and System Paths
  // in a whole-tree run started at the last page. The record's other areas are left as they were.
  const std::vector<OptionPage*> created = pages_.created();
  {
    // The keys of every page reach each file in one write.
    profile::Batch batch;
    // Every save finishes and the batch closes before any store runs.
    for (OptionPage* page : created) page->save();
  }
  for (OptionPage* page : created) page->store(record_);
  endDialog(ui::IDOK);
}

// Cancel keeps nothing typed on the shown page, so its fields are not
// checked; the page's leave duties still run, and so do the duties every
// created page has at Cancel.
void COptionsDlg::onCancel() {
  // Ordinary pages skip validate and run only leave. Other pages go through leaveCurrent, whose
  // result is ignored, so the dialog closes either way.
  if (OptionPage* page = pages_.current(); page && page->role() == PageRole::Ordinary) page->leave();
  else leaveCurrent();
  for (OptionPage* page : pages_.created()) page->cancelled();
  endDialog(ui::IDCANCEL);
}

void COptionsDlg::showHelp() {
  OptionPage* page = pages_.current();
  const ui::HelpTopics topics = page ? page->help() : help();
  // The app's help file path points at the NC help file only for this call and is put back
  // afterwards, so later help uses the usual file.
  if (page && page->usesNcHelp()) {
    std::string& file = theApp().helpFilePath;
    const std::string saved = file;
    // hostFolder is joined with no separator added.
    file = settings::state().hostFolder + "NCDEFS.HLP";
    ui::showHelpTopic(file, topics.dialog);
    file = saved;
    return;
  }
  ui::showHelpTopic(ui::helpFilePath(), topics.dialog);
}

// ---- Filter --------------------------------------------------------------------

void COptionsDlg::applyFilter(const QString& text) {
  // Leading and trailing spaces are ignored, so a needle of only spaces counts as empty.
  const QString needle = text.trimmed();
  auto pageMatches = [&](int value) {
    // Headings have no page, so they match only by their caption.
    if (value == 0) return false;
    for (const QString& label : pages_.page(value - 1).fieldLabels())
      if (label.contains(needle, Qt::CaseInsensitive)) return true;
    return false;
  };
  std::function<bool(QTreeWidgetItem*)> visit = [&](QTreeWidgetItem* item) {
    bool any = false;
    // The child is visited before the "||" could short-circuit, so every descendant gets its
    // hidden state set.
    for (int i = 0; i < item->childCount(); ++i) any = visit(item->child(i)) || any;
    // An empty needle makes every item visible again.
    const bool self = needle.isEmpty() || item->text(0).contains(needle, Qt::CaseInsensitive) ||
                      pageMatches(itemValue(item));
    item->setHidden(!(self || any));
    // An item is expanded only when a descendant matches; with an empty needle the expansion the
    // user left stays as it is.
    if (!needle.isEmpty()) item->setExpanded(any);
    return self || any;
  };
  for (int i = 0; i < tree_->topLevelItemCount(); ++i) visit(tree_->topLevelItem(i));
  highlightMatches();
}

void COptionsDlg::highlightMatches() {
  // A highlighted widget that was deleted since then leaves a null QPointer and is skipped.
  for (const QPointer<QWidget>& w : highlighted_)
    if (w) w->setStyleSheet({});
  highlighted_.clear();
  const QString needle = filter_->text().trimmed();
  OptionPage* page = pages_.current();
  if (needle.isEmpty() || !page) return;
  // A matching control's whole style sheet is set to the highlight, and the next call clears it to
  // empty.
  for (QWidget* w : page->body()->findChildren<QWidget*>()) {
    QString label;
    if (auto* l = qobject_cast<QLabel*>(w)) label = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) label = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w)) label = g->title();
    if (label.remove(QLatin1Char('&')).contains(needle, Qt::CaseInsensitive)) {
      w->setStyleSheet(QStringLiteral("background-color: #fff3a0;"));
      highlighted_.emplace_back(w);
    }
  }
}

}  // namespace kvaux::options
