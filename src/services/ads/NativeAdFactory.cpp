/*
 * Hands the ad unit to the provider, and does nothing while none is set.
 */
#include "services/ads/NativeAdFactory.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<NativeAdFactory> registered;

}  // namespace

void NativeAdFactory::Init(const std::string& adUnit) {
  if (provider) provider->Init(adUnit);
}

}  // namespace lf
