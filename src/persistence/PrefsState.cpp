/*
 * Registers the asset type and binds its three parallel lists to the field names that reflection
 * uses.
 */
#include "persistence/PrefsState.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<PrefsState> registered;

}  // namespace

void PrefsState::Describe(Type<PrefsState>& t) {
  t.Field("PPKeys", &PrefsState::PPKeys)
      .Field("ValueTypes", &PrefsState::ValueTypes)
      .Field("StringValues", &PrefsState::StringValues);
}

}  // namespace lf
