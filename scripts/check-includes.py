#!/usr/bin/env python3
"""Checks who may include whom, and fails naming the file and the include.

The editor's modules (the folders under editor/src/modules, and editor/src/app) are
stacked in layers. A module includes only modules of lower layers, as
"<folder>/<header>.h"; modules of one layer never include each other (they meet on
the bus, MessageHandler); the bus includes no module; no module includes app/.
Every folder the layers do not name is a panel module: it fills a dock form of the
shell and may use the docking kit and the resource editors below it, never another
panel, so a new panel touches only its folder, its tests and the form it fills.

The libraries call down, never up: each may include the libraries of its floor below,
no editor header, and no game header above its floor.

Usage: scripts/check-includes.py [repository root]   (default: this checkout)
"""
import os
import re
import sys

# The editor's layers, lowest first. A module folder not named here is a panel module.
EDITOR_LAYERS = [
    ("the bus", ["messagehandler"]),
    ("the utilities", ["utilsmodule"]),
    ("the project and undo services", ["projectmanager", "redoundomanager"]),
    ("the 3D views", ["worldeditor"]),
    ("the data views", ["databaseeditor", "resourcemanager"]),
    ("the docking kit", ["dockkit"]),
    ("the resource editors", ["particleeditor", "effecteditor", "roleimport"]),
    ("the panel modules", []),
    ("the shell", ["app"]),
]
BUS = "messagehandler"
SHELL = "app"
PANEL_LAYER = "the panel modules"

# Each library folder and the libraries it may include (outside libraries under
# platform/ stand beside the engine they use).
LIBRARY_FLOORS = {
    "core": [],
    "resourcemanager": ["core"],
    "datalogsystem": ["core"],
    "shaders/tavikcompiler": ["core"],
    "resourcecodecs": ["core", "resourcemanager"],
    "objectengine": ["core", "resourcemanager", "resourcecodecs", "datalogsystem"],
    "objectscriptbinding": ["core", "objectengine", "platform/scripthost"],
    "hostplugins": ["core", "resourcemanager", "resourcecodecs", "platform/graphics"],
    "platform/graphics": ["core", "resourcemanager"],
    "platform/command": ["core"],
    "platform/playerdevice": ["core"],
    "platform/scripthost": ["core", "resourcemanager", "resourcecodecs"],
    "platform/assetconvert": ["core", "resourcemanager", "platform/graphics"],
    "shaders/shadersynth": ["core", "platform/graphics"],
    "lightmapper": ["core", "resourcemanager", "platform/graphics"],
    "game/gameshared": ["core", "platform/graphics", "platform/playerdevice"],
    "game/gamecore": ["core"],
    "game/audioplayer": ["core"],
    "game/gameui": ["core", "game/gamecore", "game/gameshared", "platform/playerdevice"],
    "game/gamelogic": ["core", "resourcemanager", "objectengine", "game/gamecore", "game/gameshared", "game/gameui",
                       "game/audioplayer", "platform/graphics", "platform/command", "platform/playerdevice"],
    "game/gameroot": ["core", "resourcemanager", "resourcecodecs", "hostplugins", "objectengine", "objectscriptbinding",
                      "game/gamecore", "game/gameshared", "game/gameui", "game/audioplayer", "game/gamelogic",
                      "platform/graphics", "platform/scripthost", "platform/playerdevice"],
    # The test player shares the game overlay, the off-screen page and the frame pacing
    # with the game player, and uses none of the game runtime's libraries.
    "game/gametest": ["core", "resourcemanager", "resourcecodecs", "hostplugins", "objectengine", "objectscriptbinding",
                      "game/gameshared", "platform/graphics", "platform/scripthost", "platform/command",
                      "platform/playerdevice"],
    "tools/settingsextractor": [],
    "tools/samplemeshes": ["core"],
    "tools/gamepacker": ["core", "resourcemanager"],
}

SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
FORM_HEADER = re.compile(r"<header>([^<]+)</header>")


def files_below(folder, endings):
    for base, folders, names in os.walk(folder):
        folders[:] = [f for f in folders if not f.startswith(".")]
        for name in names:
            if name.endswith(endings):
                yield os.path.join(base, name)


def includes_of(path):
    with open(path, encoding="utf-8", errors="replace") as source:
        text = source.read()
    pattern = FORM_HEADER if path.endswith(".ui") else INCLUDE
    return pattern.findall(text)


class Checker:
    def __init__(self, root):
        self.root = root
        self.faults = []
        self.modules_root = os.path.join(root, "editor", "src", "modules")
        self.layer_of = {}
        for index, (name, folders) in enumerate(EDITOR_LAYERS):
            for folder in folders:
                self.layer_of[folder] = (index, name)
        self.module_folders = {SHELL: os.path.join(root, "editor", "src", "app")}
        if os.path.isdir(self.modules_root):
            for name in sorted(os.listdir(self.modules_root)):
                if os.path.isdir(os.path.join(self.modules_root, name)):
                    self.module_folders[name] = os.path.join(self.modules_root, name)
        # Header name -> module, for the headers named without their folder.
        self.module_of_header = {}
        for module, folder in self.module_folders.items():
            if os.path.isdir(folder):
                for name in os.listdir(folder):
                    if name.endswith(".h"):
                        self.module_of_header[name] = module
        self.editor_headers = set(self.module_of_header)
        for path in files_below(os.path.join(root, "editor", "src", "utils"), (".h",)):
            self.editor_headers.add(os.path.basename(path))

    def layer(self, module):
        index_of_panels = [name for name, _ in EDITOR_LAYERS].index(PANEL_LAYER)
        return self.layer_of.get(module, (index_of_panels, PANEL_LAYER))

    def fault(self, path, include, rule):
        self.faults.append('%s: includes "%s": %s' % (os.path.relpath(path, self.root), include, rule))

    # --- the editor ---

    def check_module_file(self, module, path):
        own_folder = os.path.dirname(path)
        for include in includes_of(path):
            if ".." in include.split("/"):
                self.fault(path, include, 'climbs out of its folder; name another module as "<folder>/<header>.h"')
                continue
            head, _, rest = include.partition("/")
            if rest and head in self.module_folders:
                self.check_module_edge(module, path, include, head)
            elif not rest:
                self.check_bare_name(path, include, own_folder)

    def check_module_edge(self, module, path, include, target):
        if target == module:
            return
        if module == BUS:
            self.fault(path, include, "the bus includes no module")
        elif target == SHELL:
            self.fault(path, include, "no module includes app/")
        else:
            (own_index, own_layer), (target_index, target_layer) = self.layer(module), self.layer(target)
            if own_index == target_index:
                kind = "another panel module" if own_layer == PANEL_LAYER else "a module of its own layer"
                self.fault(path, include, "%s never includes %s: %s and %s are both %s and meet on the bus "
                           "(MessageHandler)" % (module, kind, module, target, own_layer))
            elif own_index < target_index:
                self.fault(path, include, "%s (%s) may not include %s (%s), a layer above it" %
                           (module, own_layer, target, target_layer))

    def check_bare_name(self, path, include, own_folder):
        target = self.module_of_header.get(include)
        if target is None or os.path.exists(os.path.join(own_folder, include)):
            return
        self.fault(path, include, 'a header of %s: write "%s/%s"' % (target, target, include))

    def check_editor(self):
        for module, folder in self.module_folders.items():
            for path in files_below(folder, SOURCE_ENDINGS + (".ui",)):
                self.check_module_file(module, path)
        # Tests and benchmarks may include any module, by its folder.
        for folder in ["editor/tests", "bench"]:
            for path in files_below(os.path.join(self.root, folder), SOURCE_ENDINGS):
                for include in includes_of(path):
                    if "/" not in include:
                        self.check_bare_name(path, include, os.path.dirname(path))

    # --- the libraries ---

    def check_libraries(self):
        library_of_header = {}
        for library in LIBRARY_FLOORS:
            for path in files_below(os.path.join(self.root, library, "include"), (".h", ".hpp")):
                library_of_header[os.path.basename(path)] = library
        for library, floor in LIBRARY_FLOORS.items():
            folder = os.path.join(self.root, library)
            paths = list(files_below(folder, SOURCE_ENDINGS))
            own_names = {os.path.basename(path) for path in paths}
            for path in paths:
                for include in includes_of(path):
                    name = os.path.basename(include)
                    if name in own_names:
                        continue
                    if include.split("/")[0] in self.module_folders or name in self.editor_headers:
                        self.fault(path, include, "%s includes no editor header" % library)
                        continue
                    target = library_of_header.get(name)
                    if target is not None and target != library and target not in floor:
                        where = "game header above its floor" if target.startswith("game/") else "library above it"
                        self.fault(path, include, "%s includes no %s (%s)" % (library, where, target))

    def run(self):
        self.check_editor()
        self.check_libraries()
        return self.faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    faults = Checker(os.path.abspath(root)).run()
    for line in faults:
        print(line)
    if faults:
        print("check-includes: %d include(s) break the rules" % len(faults))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
