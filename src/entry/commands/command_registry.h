// Every command of the main window is defined once here: its menu item (a QAction with the
// caption, the shortcut and the status tip), the icon and caption buttons of the two tool
// bars, its own item in the page context menu where it has one, and the rule that says when
// it shows and can be chosen. Menus, tool bars, the tree, the context menu and the tests all
// take the command from the registry by its name.
#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QObject;
class QToolButton;
class QWidget;

namespace tessaly {

// Whether a command shows and whether it can be chosen.
struct CommandState {
  bool visible = true;
  bool enabled = true;
};
using CommandRule = std::function<CommandState()>;

struct CommandDefinition {
  QString name;             // the menu item's name, "mnuSave"
  QString text;             // the menu item's text, "&Save"
  QKeySequence keys = {};   // its shortcut
  QString tip = {};         // tool tip and status tip
  QString buttonName = {};  // "Save": the buttons cbtnSave (icon) and cbtnSmlSave (caption)
  QIcon icon = {};          // the icon button's picture; none: no icon button
  QString buttonText = {};  // the caption button's text; empty: no caption button
  QString popupName = {};   // "popOverride": an item of its own in the page context menu
  QString popupText = {};   // its text
  bool checkable = false;
};

class CommandRegistry {
 public:
  // Actions and buttons are children of `owner`, the window whose shortcuts they are.
  explicit CommandRegistry(QWidget* owner);

  // Defines a command. `run` is its handler; `rule` says when it shows and works (always,
  // when no rule is given). Returns the menu item.
  QAction* Add(const CommandDefinition& definition, std::function<void()> run,
               CommandRule rule = {});

  // A command's menu item or context-menu item by name (mnu..., pop...); null when unknown.
  QAction* Find(const QString& name) const;
  // The context-menu item of the command whose menu item is `name`; null when it has none.
  QAction* Popup(const QString& name) const;
  // The buttons of the command named `name`, made on the given bar.
  QToolButton* MakeIconButton(const QString& name, QWidget* bar);
  QToolButton* MakeCaptionButton(const QString& name, QWidget* bar);

  // Runs every rule (or one command's) and shows and enables the items accordingly.
  void Refresh();
  void Refresh(const QString& name);

  // Every menu item defined, in the order of definition.
  QList<QAction*> Actions() const;

 private:
  struct Command {
    CommandDefinition definition;
    QAction* action = nullptr;
    QAction* popup = nullptr;
    CommandRule rule;
  };
  void Apply(const Command& command);
  QToolButton* MakeButton(const QString& name, QWidget* bar, bool caption);
  const Command* Get(const QString& name) const;

  QWidget* owner_;
  std::vector<Command> commands_;
  std::map<QString, size_t> byName_;  // menu and context-menu names
};

}  // namespace tessaly
