"""Runs the check of writes to state globals on a small source tree."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from state_writes import complaints, state_globals

HEADER = """
inline int g_count = 0;
inline std::vector<int> g_items;
inline bool g_flag{false};
inline constexpr int g_limit = 3;
inline const char* const g_name = "x";
inline int shown = 0;
inline int twice(int value) { return 2 * value; }

namespace Account {
struct Entry {
  int id = 0;
};
inline std::string order;
}  // namespace Account
inline bool lit{false};
"""

# Each line that writes, and each that only reads.
WRITES = """
  g_count = 1;
  g_count += 2;
  ++g_count;
  g_count--;
  const int old = std::exchange(g_count, 0);
  g_items.push_back(1);
  int& alias = g_count;
  int* where = &g_count;
  g_flag = !g_flag;
  g_config = 4;
  std::vector<int>& stakes = g_stakes;
"""
READS = """
  if (g_count == 1) return;
  const int copy = g_count;
  const int& seen = g_count;
  use(g_items.size(), g_limit, g_count != 2, g_count <= 3, a && g_flag, "g_count = 1");
  // g_count = 2, in a comment
  const std::vector<int>& prices = g_stakes;
  const std::map<int, std::vector<int>>& table = g_stakes;
"""


class StateWritesTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory())) / "src"
        self.write("client/feature/feature_values.h", HEADER)
        self.write("core/config/feature.h", "inline int g_config = 0;\ninline std::vector<int> g_stakes;\n")

    def write(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def test_state_globals_are_the_changeable_ones_the_configuration_included(self):
        self.assertEqual(sorted(state_globals(self.root)),
                         ["Account::order", "g_config", "g_count", "g_flag", "g_items", "g_stakes", "lit", "shown"])

    def test_each_form_of_write_is_reported_by_line_and_reads_are_not(self):
        self.write("screens/feature/feature_layer.cpp", WRITES + READS)
        found = list(complaints(self.root, exempt={}))
        self.assertEqual([line.split(":")[1] for line in found], [str(n) for n in range(2, 13)])
        self.assertIn("writes the state global g_count", found[0])

    def test_a_global_of_a_namespace_is_written_by_its_qualified_name_or_where_the_namespace_is_used(self):
        self.write("screens/one.cpp", '  int order = 0;\n  order = 1;\n  Account::order = "a";\n  shown = 2;\n')
        self.write("screens/two.cpp", 'using namespace Account;\n  order.clear();\n  entry.order = 3;\n')
        found = [line.split(":")[:2] + [line.split("state global ")[1].split(" ")[0]]
                 for line in complaints(self.root, exempt={})]
        self.assertEqual([[Path(path).name, number, name] for path, number, name in found],
                         [["one.cpp", "3", "Account::order"], ["one.cpp", "4", "shown"],
                          ["two.cpp", "2", "Account::order"]])

    def test_only_the_checked_folders_are_read(self):
        for folder in ("screens", "battle", "startup", "widgets", "handlers", "client", "app"):
            self.write(f"{folder}/one.cpp", "  g_count = 1;\n")
        found = {Path(line.split(":")[0]).relative_to(self.root).parts[0] for line in complaints(self.root, exempt={})}
        self.assertEqual(found, {"screens", "battle", "startup", "widgets"})

    def test_an_exemption_allows_its_file_and_global_and_is_dropped_once_unused(self):
        self.write("screens/one.cpp", "  g_count = 1;\n  g_flag = true;\n")
        exempt = {("screens/one.cpp", "g_count"): "why", ("screens/two.cpp", "g_flag"): "why"}
        found = list(complaints(self.root, exempt=exempt))
        self.assertEqual(len(found), 2)
        self.assertIn("g_flag", found[0])
        self.assertIn("screens/two.cpp no longer writes g_flag", found[1])


if __name__ == "__main__":
    unittest.main()
