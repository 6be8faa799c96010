/*
 * Defines each main-window command once: Add builds its menu QAction from the definition, an
 * optional context-menu twin and, on request, icon or caption tool buttons, and keeps its
 * visibility rule. Commands are kept in a vector in the order they were added, and a map sends
 * both the menu name and the context-menu name to the command's index. The twin and the buttons
 * copy the menu action's visibility and enabled state whenever it changes, so Refresh only has to
 * set the menu action.
 */
#include "entry/commands/command_registry.h"

#include <QAction>
#include <QToolButton>
#include <QWidget>

namespace tessaly {

namespace {

// Example: with the tip "Save the case" and keys whose native text is "Ctrl+S", the tool tip
// becomes "Save the case (Ctrl+S)".
QString TipWithKeys(const CommandDefinition& definition) {
  if (definition.keys.isEmpty()) return definition.tip;
  return definition.tip + QStringLiteral(" (") +
         definition.keys.toString(QKeySequence::NativeText) + QStringLiteral(")");
}

// The buttons and the context-menu item follow the menu item: seen and usable exactly when
// it is.
void Follow(QAction* action, QObject* follower) {
  // With `follower` as the context, the connection ends when the follower is destroyed; each
  // change of the action is copied again.
  QObject::connect(action, &QAction::changed, follower, [action, follower] {
    if (auto* widget = qobject_cast<QWidget*>(follower)) {
      widget->setVisible(action->isVisible());
      widget->setEnabled(action->isEnabled());
    } else if (auto* item = qobject_cast<QAction*>(follower)) {
      item->setVisible(action->isVisible());
      item->setEnabled(action->isEnabled());
    }
  });
}

}  // namespace

CommandRegistry::CommandRegistry(QWidget* owner) : owner_(owner) {}

QAction* CommandRegistry::Add(const CommandDefinition& definition, std::function<void()> run,
                              CommandRule rule) {
  auto* action = new QAction(definition.text, owner_);
  action->setObjectName(definition.name);
  if (!definition.keys.isEmpty()) action->setShortcut(definition.keys);
  action->setToolTip(TipWithKeys(definition));
  action->setStatusTip(definition.tip);
  action->setCheckable(definition.checkable);
  if (!definition.icon.isNull()) action->setIcon(definition.icon);
  if (!definition.buttonText.isEmpty()) action->setIconText(definition.buttonText);
  // The handler is copied into the lambda, so the definition's caller need not keep it.
  QObject::connect(action, &QAction::triggered, owner_, [run] { run(); });

  Command command{definition, action, nullptr, std::move(rule)};
  if (!definition.popupName.isEmpty()) {
    // No shortcut here: the menu item holds it, and one key must not belong to two items.
    auto* popup = new QAction(definition.popupText, owner_);
    popup->setObjectName(definition.popupName);
    popup->setStatusTip(definition.tip);
    QObject::connect(popup, &QAction::triggered, owner_, [run] { run(); });
    Follow(action, popup);
    command.popup = popup;
    // The index is taken before push_back, so it is the one the command is about to get; for a
    // third command both names map to 2. A name already in use is remapped to the newer command.
    byName_[definition.popupName] = commands_.size();
  }
  byName_[definition.name] = commands_.size();
  commands_.push_back(std::move(command));
  return action;
}

const CommandRegistry::Command* CommandRegistry::Get(const QString& name) const {
  const auto it = byName_.find(name);
  // The pointer points into commands_ and is only good until the next Add, which may grow the
  // vector.
  return it == byName_.end() ? nullptr : &commands_[it->second];
}

QAction* CommandRegistry::Find(const QString& name) const {
  const Command* command = Get(name);
  if (!command) return nullptr;
  // Looking up the context-menu name gives the context-menu item; the menu name gives the menu
  // item.
  return command->definition.popupName == name ? command->popup : command->action;
}

QAction* CommandRegistry::Popup(const QString& name) const {
  const Command* command = Get(name);
  return command ? command->popup : nullptr;
}

// Returns null for an unknown name, or when the command has no icon (icon button) or no caption
// (caption button). Example: buttonName "Save" gives "cbtnSave" or "cbtnSmlSave".
QToolButton* CommandRegistry::MakeButton(const QString& name, QWidget* bar, bool caption) {
  const Command* command = Get(name);
  if (!command ||
      (caption ? command->definition.buttonText.isEmpty() : command->definition.icon.isNull()))
    return nullptr;
  auto* button = new QToolButton(bar);
  button->setObjectName((caption ? QStringLiteral("cbtnSml") : QStringLiteral("cbtn")) +
                        command->definition.buttonName);
  button->setDefaultAction(command->action);
  button->setToolButtonStyle(caption ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
  if (!caption) button->setIconSize(QSize(24, 24));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  // Follow only relays later changes, so the current visibility is copied here once.
  button->setVisible(command->action->isVisible());
  Follow(command->action, button);
  return button;
}

QToolButton* CommandRegistry::MakeIconButton(const QString& name, QWidget* bar) {
  return MakeButton(name, bar, false);
}

QToolButton* CommandRegistry::MakeCaptionButton(const QString& name, QWidget* bar) {
  return MakeButton(name, bar, true);
}

void CommandRegistry::Apply(const Command& command) {
  // With no rule the action keeps whatever state it has.
  if (!command.rule) return;
  const CommandState state = command.rule();
  // These setters make the action emit changed, which Follow passes on to the context-menu item
  // and the buttons.
  command.action->setVisible(state.visible);
  command.action->setEnabled(state.enabled);
}

void CommandRegistry::Refresh() {
  for (const Command& command : commands_) Apply(command);
}

void CommandRegistry::Refresh(const QString& name) {
  if (const Command* command = Get(name)) Apply(*command);
}

QList<QAction*> CommandRegistry::Actions() const {
  QList<QAction*> out;
  // Context-menu items are not included.
  for (const Command& command : commands_) out.push_back(command.action);
  return out;
}

}  // namespace tessaly
