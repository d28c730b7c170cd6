// Which way ExchangeConfig copies the options: from the controls into a record (before a batch,
// before saving, at close) or from a record into the controls (at start-up, after loading).
#pragma once

namespace scalindo::ui {

enum class ExchangeDirection { ToRecord, ToControls };

}  // namespace scalindo::ui
