#pragma once
// Walks one of the shared lists by its count, as every list is walked; a
// link that ends early ends the walk too.
template <typename Node, typename Visit>
void ForEachRecord(Node* first, int count, Visit visit) {
  Node* node = first;
  for (int i = 0; node && i < count; ++i, node = node->next.get()) visit(*node, i);
}
