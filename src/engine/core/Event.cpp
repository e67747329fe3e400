/*
 * Invoking a bound call does nothing and ignores the event's argument.
 */
#include "engine/core/Event.h"
void lf::BoundCall::Invoke(const std::any&) const {}
