#!/usr/bin/env python3
"""The include rules' checker on small trees, each with one include planted."""
import importlib.util
import os
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SPEC = importlib.util.spec_from_file_location("check_includes", os.path.join(HERE, "..", "check-includes.py"))
check_includes = importlib.util.module_from_spec(SPEC)
SPEC.loader.exec_module(check_includes)

# A tree like the repository's, every file empty.
TREE = [
    "editor/src/modules/messagehandler/messagehandler.h",
    "editor/src/modules/utilsmodule/userdialogs.h",
    "editor/src/modules/projectmanager/projectmanager.h",
    "editor/src/modules/redoundomanager/dataspheremanager.h",
    "editor/src/modules/worldeditor/worldeditor.h",
    "editor/src/modules/worldeditor/previewentitywidget.h",
    "editor/src/modules/databaseeditor/databaseeditor.h",
    "editor/src/modules/scenedock/scenemanagertreewidget.h",
    "editor/src/modules/scratchpanel/scratchpanel.h",
    "editor/src/modules/dockkit/styleddockwidget.h",
    "editor/src/modules/particleeditor/particlesystemeditdialog.h",
    "editor/src/modules/effecteditor/effectsystemdialog.h",
    "editor/src/app/singleinstancecreator.h",
    "editor/src/utils/include/singletontemplate.h",
    "editor/tests/panel_test.cpp",
    "core/include/CoreLog.h",
    "objectengine/include/VeltaneObjectEngine.h",
    "platform/graphics/include/GraphicsRoot.h",
    "game/gamecore/include/GameMessageTypes.h",
    "game/gameui/include/GameUI.h",
    "game/gamelogic/include/VeltaneGameLogic.h",
]

# (the file that gets the include, the include, a piece of the fault or None when allowed)
CASES = [
    ("editor/src/modules/scenedock/scenemanagertreewidget.cpp", "scratchpanel/scratchpanel.h", "another panel module"),
    ("editor/src/modules/scenedock/scenemanagertreewidget.ui", "scratchpanel/scratchpanel.h", "another panel module"),
    ("editor/src/modules/scratchpanel/scratchpanel.cpp", "scenedock/scenemanagertreewidget.h", "another panel module"),
    ("editor/src/modules/scenedock/scenemanagertreewidget.cpp", "worldeditor/previewentitywidget.h", None),
    ("editor/src/modules/scenedock/scenemanagertreewidget.cpp", "databaseeditor/databaseeditor.h", None),
    ("editor/src/modules/scenedock/scenemanagertreewidget.cpp", "dockkit/styleddockwidget.h", None),
    ("editor/src/modules/scratchpanel/scratchpanel.cpp", "particleeditor/particlesystemeditdialog.h", None),
    ("editor/src/modules/particleeditor/particlesystemeditdialog.cpp", "dockkit/styleddockwidget.h", None),
    ("editor/src/modules/particleeditor/particlesystemeditdialog.cpp", "effecteditor/effectsystemdialog.h",
     "a module of its own layer"),
    ("editor/src/modules/particleeditor/particlesystemeditdialog.cpp", "scenedock/scenemanagertreewidget.h",
     "a layer above it"),
    ("editor/src/modules/dockkit/styleddockwidget.cpp", "scratchpanel/scratchpanel.h", "a layer above it"),
    ("editor/src/modules/dockkit/styleddockwidget.cpp", "worldeditor/worldeditor.h", None),
    ("editor/src/modules/databaseeditor/databaseeditor.cpp", "worldeditor/previewentitywidget.h", None),
    ("editor/src/modules/worldeditor/worldeditor.cpp", "databaseeditor/databaseeditor.h", "a layer above it"),
    ("editor/src/modules/worldeditor/worldeditor.cpp", "scenedock/scenemanagertreewidget.h", "a layer above it"),
    ("editor/src/modules/redoundomanager/dataspheremanager.cpp", "projectmanager/projectmanager.h",
     "a module of its own layer"),
    ("editor/src/modules/worldeditor/worldeditor.cpp", "redoundomanager/dataspheremanager.h", None),
    ("editor/src/modules/messagehandler/messagehandler.cpp", "utilsmodule/userdialogs.h", "the bus includes no module"),
    ("editor/src/modules/messagehandler/messagehandler.h", "singletontemplate.h", None),
    ("editor/src/modules/worldeditor/worldeditor.cpp", "app/singleinstancecreator.h", "no module includes app/"),
    ("editor/src/modules/worldeditor/worldeditor.cpp", "messagehandler.h", 'write "messagehandler/messagehandler.h"'),
    ("editor/src/modules/worldeditor/worldeditor.cpp", "previewentitywidget.h", None),
    ("editor/src/modules/worldeditor/worldeditor.cpp", "../scenedock/scenemanagertreewidget.h", "climbs out of its folder"),
    ("editor/src/app/veltanesandboxwidget.cpp", "scenedock/scenemanagertreewidget.h", None),
    ("editor/tests/panel_test.cpp", "app/singleinstancecreator.h", None),
    ("editor/tests/panel_test.cpp", "scenemanagertreewidget.h", 'write "scenedock/scenemanagertreewidget.h"'),
    ("bench/editor/open_bench.cpp", "singleinstancecreator.h", 'write "app/singleinstancecreator.h"'),
    ("platform/graphics/src/GraphicsRoot.cpp", "worldeditor/worldeditor.h", "includes no editor header"),
    ("core/src/CoreLog.cpp", "singletontemplate.h", "includes no editor header"),
    ("core/src/CoreLog.cpp", "VeltaneObjectEngine.h", "library above it (objectengine)"),
    ("game/gameui/src/GameUI.cpp", "VeltaneGameLogic.h", "game header above its floor (game/gamelogic)"),
    ("platform/graphics/src/GraphicsRoot.cpp", "GameMessageTypes.h", "game header above its floor (game/gamecore)"),
    ("game/gameui/src/GameUI.cpp", "GameMessageTypes.h", None),
    ("game/gamelogic/src/Logic.cpp", "GraphicsRoot.h", None),
]


def make_tree(root, planted_file, planted_include):
    for path in TREE + [planted_file]:
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        open(os.path.join(root, path), "a").close()
    line = ("<header>%s</header>\n" if planted_file.endswith(".ui") else '#include "%s"\n') % planted_include
    with open(os.path.join(root, planted_file), "a") as planted:
        planted.write(line)


class IncludeRules(unittest.TestCase):
    def test_the_plain_tree_passes(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, TREE[0], "singletontemplate.h")
            self.assertEqual(check_includes.Checker(root).run(), [])

    def test_each_planted_include(self):
        for planted_file, include, fault in CASES:
            with self.subTest(file=planted_file, include=include), tempfile.TemporaryDirectory() as root:
                make_tree(root, planted_file, include)
                faults = check_includes.Checker(root).run()
                if fault is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertEqual(len(faults), 1, faults)
                    self.assertIn('%s: includes "%s"' % (planted_file, include), faults[0])
                    self.assertIn(fault, faults[0])


if __name__ == "__main__":
    unittest.main()
