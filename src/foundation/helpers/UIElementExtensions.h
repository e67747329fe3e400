// Builds a tree of interface nodes in one expression: each operation returns the node that it was given.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>

namespace lf::UIElementExtensions {

template <class Node>
concept Element = requires(Node& node) {
  node.children.clear();
  node.classList.push_back(std::string());
};

template <Element Node>
Node& Action(Node& el, const std::function<void(std::type_identity_t<Node>&)>& action) {
  if (action) action(el);
  return el;
}

template <Element Node, class... Children>
Node& Add(Node& el, Children... childs) {
  (el.children.push_back(std::move(childs)), ...);
  return el;
}

// Adds each node of the sequence that the function returns.
template <Element Node, std::invocable MakeChildren>
Node& Add(Node& el, MakeChildren childs) {
  for (auto&& child : childs()) el.children.push_back(child);
  return el;
}

template <Element Node>
Node& AddClass(Node& el, std::string className) {
  el.classList.push_back(std::move(className));
  return el;
}

}  // namespace lf::UIElementExtensions
