#include "entry/commands/command_registry.h"

#include <QAction>
#include <QToolButton>
#include <QWidget>

namespace tessaly {

namespace {

QString TipWithKeys(const CommandSpec& spec) {
  if (spec.keys.isEmpty()) return spec.tip;
  return spec.tip + QStringLiteral(" (") + spec.keys.toString(QKeySequence::NativeText) +
         QStringLiteral(")");
}

// The buttons and the context-menu item follow the menu item: seen and usable exactly when
// it is.
void Follow(QAction* action, QObject* follower) {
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

QAction* CommandRegistry::Add(const CommandSpec& spec, std::function<void()> run,
                              CommandRule rule) {
  auto* action = new QAction(spec.text, owner_);
  action->setObjectName(spec.name);
  if (!spec.keys.isEmpty()) action->setShortcut(spec.keys);
  action->setToolTip(TipWithKeys(spec));
  action->setStatusTip(spec.tip);
  action->setCheckable(spec.checkable);
  if (!spec.icon.isNull()) action->setIcon(spec.icon);
  if (!spec.buttonText.isEmpty()) action->setIconText(spec.buttonText);
  QObject::connect(action, &QAction::triggered, owner_, [run] { run(); });

  Command command{spec, action, nullptr, std::move(rule)};
  if (!spec.popupName.isEmpty()) {
    // No shortcut here: the menu item holds it, and one key must not belong to two items.
    auto* popup = new QAction(spec.popupText, owner_);
    popup->setObjectName(spec.popupName);
    popup->setStatusTip(spec.tip);
    QObject::connect(popup, &QAction::triggered, owner_, [run] { run(); });
    Follow(action, popup);
    command.popup = popup;
    byName_[spec.popupName] = commands_.size();
  }
  byName_[spec.name] = commands_.size();
  commands_.push_back(std::move(command));
  return action;
}

const CommandRegistry::Command* CommandRegistry::Get(const QString& name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &commands_[it->second];
}

QAction* CommandRegistry::Find(const QString& name) const {
  const Command* command = Get(name);
  if (!command) return nullptr;
  return command->spec.popupName == name ? command->popup : command->action;
}

QAction* CommandRegistry::Popup(const QString& name) const {
  const Command* command = Get(name);
  return command ? command->popup : nullptr;
}

QToolButton* CommandRegistry::MakeButton(const QString& name, QWidget* bar, bool caption) {
  const Command* command = Get(name);
  if (!command || (caption ? command->spec.buttonText.isEmpty() : command->spec.icon.isNull()))
    return nullptr;
  auto* button = new QToolButton(bar);
  button->setObjectName((caption ? QStringLiteral("cbtnSml") : QStringLiteral("cbtn")) +
                        command->spec.buttonName);
  button->setDefaultAction(command->action);
  button->setToolButtonStyle(caption ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
  if (!caption) button->setIconSize(QSize(24, 24));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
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
  if (!command.rule) return;
  const CommandState state = command.rule();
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
  for (const Command& command : commands_) out.push_back(command.action);
  return out;
}

}  // namespace tessaly
