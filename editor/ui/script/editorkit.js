// The database editor's page kit (script resource 100003): texts, the bridge to the
// object engine, lists, choosers of values and editors of object properties by type.
// The window runs it before a page's own scripts, after "MetaData", "Dict" and the
// page variables, so it only defines functions; pages build their content on load.
var EditorKit = (function () {
    'use strict';

    var NONE = 4294967295;
    var NAME_PROPERTIES = [100001, 4002, 5202, 2002, 40000];
    var kit = { NONE: NONE };

    // ---- Texts --------------------------------------------------------------------

    // The text in the user's language, the text itself when the dictionary has none.
    kit.tr = function (text) {
        var table = typeof Dict === 'object' && Dict && typeof __locale === 'string' ? Dict[__locale] : null;
        return (table && table[text]) || text;
    };

    // A number as a designer reads it: whole numbers as far as a Uint goes in full,
    // others (a real such as a float's -3.4e38) rounded to six significant digits.
    kit.formatNumber = function (value) {
        if (typeof value !== 'number' || !isFinite(value)) return '';
        var whole = Math.round(value) === value && Math.abs(value) <= NONE;
        return String(whole ? value : parseFloat(value.toPrecision(6)));
    };

    // ---- The bridge ---------------------------------------------------------------

    kit.isNothing = function (value) {
        return value === null || value === undefined;
    };
    kit.get = function (id, property) {
        return pDataEditor.__getProperty(id, property);
    };
    kit.getText = function (id, property) {
        var text = pDataEditor.__getPropertyString(id, property);
        return kit.isNothing(text) ? '' : text;
    };
    // Writes the value; false when the editor refuses it as past what the property
    // holds (the status line then says why).
    kit.set = function (id, property, value) {
        return kit.accepted(id, kit.property(property).text, pDataEditor.__setProperty({ p1: id, p2: property, p3: value }));
    };
    // The elements of an array property, an empty list when there is none.
    kit.list = function (id, property) {
        var value = kit.get(id, property);
        return value instanceof Array ? value : [];
    };
    kit.has = function (id) {
        return !kit.isNothing(id) && pDataEditor.__haveObject(id);
    };
    // The first name an object carries, empty when it has none.
    kit.givenName = function (id) {
        for (var i = 0; i < NAME_PROPERTIES.length; ++i) {
            var name = kit.getText(id, NAME_PROPERTIES[i]);
            if (name) return name;
        }
        return '';
    };
    // The object's name, else its id.
    kit.nameOf = function (id) {
        if (!kit.has(id)) return kit.tr('(none)');
        return kit.givenName(id) || '#' + id;
    };
    // The references that deleting the object from the owner's list property takes
    // from the objects that stay, as a question names them: the first ones ("holder –
    // property", as many as the question names) and how many there are.
    kit.referencesLost = function (id, ownerId, property) {
        var found = pDataEditor.__referencesLost(id, ownerId, property) || [];
        return {
            names: found.slice(0, pDataEditor.__namedRows).map(function (reference) {
                return kit.nameOf(reference[0]) + ' \u2013 ' + kit.tr(kit.property(reference[1]).text);
            }),
            count: found.length
        };
    };
    // Whether the designer lets the owned object go from the owner's list property,
    // shown under the label: no undo brings it back.
    kit.askToDeleteElement = function (id, ownerId, property, label) {
        var lost = kit.referencesLost(id, ownerId, property);
        return pDataEditor.__askToDeleteElement(kit.nameOf(id), label, kit.nameOf(ownerId), lost.names, lost.count);
    };
    // A new object of the class with its defaults and the given values, in the
    // world-editor party; its id, null when the class is unknown.
    kit.create = function (classId, setting, values) {
        return pDataEditor.__createObject({ 1: setting || 0, 2: classId, 3: values || {} });
    };

    // ---- Metadata -----------------------------------------------------------------

    kit.property = function (id) {
        var info = typeof MetaData === 'object' && MetaData.Property ? MetaData.Property[String(id)] : null;
        return info || { id: id, type: 0, text: 'Property ' + id };
    };
    kit.isArrayType = function (type) {
        return type >= 12 && type <= 30 && type % 2 === 0;
    };
    // The class's name and its properties (with those of its property sets).
    kit.classInfo = function (classId) {
        var classes = (typeof MetaData === 'object' && MetaData.ObjectClass) || {};
        var sets = (typeof MetaData === 'object' && MetaData.PropertySet) || {};
        for (var name in classes) {
            if (classes[name].id !== classId) continue;
            var properties = (classes[name].properties || []).slice();
            var setId = classes[name].propertySet;
            while (setId !== undefined) {
                var next;
                for (var setName in sets) {
                    if (sets[setName].id === setId) {
                        properties = properties.concat(sets[setName].properties || []);
                        next = sets[setName].inherit;
                    }
                }
                setId = next;
            }
            return { id: classId, name: name, properties: properties };
        }
        return { id: classId, name: 'Class ' + classId, properties: [] };
    };
    // The classes of the game database (ids from 100000 on).
    kit.databaseClasses = function () {
        var classes = (typeof MetaData === 'object' && MetaData.ObjectClass) || {};
        var found = [];
        for (var name in classes)
            if (classes[name].id >= 100000) found.push({ value: classes[name].id, label: kit.tr(name) });
        return found;
    };

    // ---- Page building ------------------------------------------------------------

    // An element with properties (class, text, title, type, value, on...) and children.
    kit.el = function (tag, props, children) {
        var node = document.createElement(tag);
        props = props || {};
        for (var key in props) {
            var value = props[key];
            if (key === 'class') node.className = value;
            else if (key === 'text') node.textContent = value;
            else if (key.indexOf('on') === 0) node.addEventListener(key.substring(2), value);
            else if (key === 'value' || key === 'checked' || key === 'disabled') node[key] = value;
            else node.setAttribute(key, value);
        }
        (children || []).forEach(function (child) {
            if (!kit.isNothing(child)) node.appendChild(typeof child === 'string' ? document.createTextNode(child) : child);
        });
        return node;
    };
    kit.clear = function (node) {
        while (node.firstChild) node.removeChild(node.firstChild);
        return node;
    };
    kit.button = function (text, onClick, extraClass, title) {
        return kit.el('button', { class: 'button ' + (extraClass || ''), text: text, title: title || '', onclick: onClick });
    };
    // The page's status line.
    kit.status = function (text) {
        var line = document.getElementById('status');
        if (line) line.textContent = text;
    };
    // True for a write the bridge made; a refusal (the words the bridge answered
    // instead of null) goes to the status line, naming the object and what was typed into.
    kit.accepted = function (id, what, refusal) {
        if (kit.isNothing(refusal)) return true;
        kit.status(kit.tr('Not changed') + ': ' + kit.nameOf(id) + ' \u2013 ' + kit.tr(what) + kit.tr('. ') + refusal);
        return false;
    };
    // Reports a change made through the bridge.
    kit.changed = function (id, property) {
        kit.status(kit.tr('Changed') + ': ' + kit.nameOf(id) + ' \u2013 ' + kit.tr(kit.property(property).text) + kit.tr('. ') +
            kit.tr('Save the project in the editor to keep the change.'));
    };

    // A selectable list of items {id, label, note}; calls onSelect with the item's id.
    kit.selectList = function (container, items, selectedId, onSelect) {
        kit.clear(container);
        if (!items.length) container.appendChild(kit.el('li', { class: 'empty', text: kit.tr('(empty)') }));
        items.forEach(function (item) {
            var entry = kit.el('li', { class: item.id === selectedId ? 'selected' : '', 'data-id': item.id,
                onclick: function () { onSelect(item.id); } }, [
                kit.el('span', { class: 'label', text: item.label }),
                item.note ? kit.el('span', { class: 'note', text: item.note }) : null]);
            container.appendChild(entry);
        });
    };

    // ---- Choosers -----------------------------------------------------------------
    //
    // A chooser offers the values a property may take ({value, label}) and can show
    // a value in the side panel. Choosers get the object the value belongs to.

    function resourceNodesBelow(groupId, depth, found) {
        (pDataEditor.__getResourceListByGroup(groupId) || []).forEach(function (node) {
            var handle = kit.get(node, 5205);
            if (!kit.isNothing(handle) && handle !== NONE) found.push({ node: node, handle: handle, name: kit.getText(node, 5202) });
            else if (depth > 0) resourceNodesBelow(node, depth - 1, found);
        });
        return found;
    }
    kit.gameUIPictures = function () {
        if (typeof GameUIResourceRootId !== 'number') return [];
        return resourceNodesBelow(GameUIResourceRootId, 3, []).map(function (item) {
            var info = pDataEditor.__getResourceInformation(item.handle) || {};
            return { value: info.resname, label: info.itemname || item.name, handle: item.handle };
        }).filter(function (item) { return !!item.value; });
    };
    kit.sounds = function () {
        var found = [];
        (pDataEditor.__getResourceGroupListByType(_audio_resGroup) || []).forEach(function (group) {
            resourceNodesBelow(group, 0, []).forEach(function (item) {
                found.push({ value: item.handle, label: item.name });
            });
        });
        return found;
    };
    kit.characters = function () {
        return (pDataEditor.__getAllCharacters() || []).map(function (node) {
            return { value: node, label: kit.getText(node, 5202), handle: kit.get(node, 5205) };
        });
    };
    kit.effects = function () {
        if (typeof EffectRootId !== 'number') return [];
        return resourceNodesBelow(EffectRootId, 3, []).map(function (item) {
            return { value: item.node, label: item.name, kind: kit.get(item.node, 5206) };
        });
    };
    // The character resource an NPC setting uses, null when none.
    kit.characterHandleOf = function (ownerId) {
        var node = kit.get(ownerId, 100141);
        var handle = kit.isNothing(node) || node === NONE ? null : kit.get(node, 5205);
        return kit.isNothing(handle) || handle === NONE ? null : handle;
    };
    kit.wayPointGroups = function () {
        if (typeof _sceneId !== 'number') return [];
        return (pDataEditor.__getWayPointsInScene(_sceneId) || []).map(function (group) {
            return { value: group, label: kit.nameOf(group) };
        });
    };
    kit.plainChoices = function (values) {
        return values.map(function (value) { return { value: value, label: kit.tr(value) }; });
    };

    function showSound(value) {
        if (!kit.isNothing(value) && value !== '' && Number(value) !== NONE) pDataEditor.__playMedia(Number(value));
    }

    kit.choosers = {
        picture: {
            choices: function () { return kit.gameUIPictures(); },
            show: function (value) {
                if (value) pDataEditor.__previewGameUIResource(0, String(value));
            },
            showText: '\u25a3'
        },
        sound: {
            choices: function () { return kit.sounds(); },
            show: showSound,
            showText: '\u25b6',
            extra: function () { return kit.button('\u25a0', function () { pDataEditor.__stopMedia(); }, 'small', kit.tr('Stop')); }
        },
        character: {
            choices: function () { return kit.characters(); },
            show: function (value) {
                var handle = kit.isNothing(value) || value === NONE ? null : kit.get(value, 5205);
                if (!kit.isNothing(handle)) pDataEditor.__previewCharacterResource(handle, kit.getText(value, 5202));
            },
            showText: '\u25a3'
        },
        animation: {
            choices: function (ownerId) {
                var handle = kit.characterHandleOf(ownerId);
                return kit.isNothing(handle) ? [] : kit.plainChoices(pDataEditor.__getAllCharacterAnimation(handle) || []);
            },
            show: function (value, ownerId) {
                var handle = kit.characterHandleOf(ownerId);
                if (value && !kit.isNothing(handle)) pDataEditor.__previewAnimationClip(handle, String(value));
            },
            showText: '\u25b6'
        },
        part: {
            choices: function (ownerId) {
                var handle = kit.characterHandleOf(ownerId);
                var found = [];
                (kit.isNothing(handle) ? [] : pDataEditor.__getAllCharacterComponent(handle) || []).forEach(function (record) {
                    (record.parts || []).forEach(function (part) {
                        found.push({ value: record.component + ':' + part, label: record.component + ' \u2013 ' + part });
                    });
                });
                return found;
            },
            show: function (value, ownerId) {
                var handle = kit.characterHandleOf(ownerId);
                var pieces = String(value || '').split(':');
                if (!kit.isNothing(handle) && pieces.length === 2) pDataEditor.__previewBodyPartResource(handle, pieces[0], pieces[1]);
            },
            showText: '\u25a3'
        },
        effect: {
            choices: function () { return kit.effects(); },
            show: function (value) {
                if (kit.has(value)) pDataEditor.__preview2DEffect(value, kit.get(value, 5206) + 3, kit.nameOf(value));
            },
            showText: '\u25b6'
        },
        wayPointGroup: { choices: function () { return kit.wayPointGroups(); } },
        rowClass: { choices: function () { return kit.databaseClasses(); } },
        command: { choices: function () { return kit.plainChoices(Object.keys(EditorPages.commands || {})); } },
        sizeWord: { choices: function () { return kit.plainChoices(['small', 'big']); } }
    };

    // The chooser of a property of an object: a script's arguments follow its command.
    kit.chooserFor = function (ownerId, property) {
        var pages = typeof EditorPages === 'object' ? EditorPages : {};
        var name = (pages.choosers || {})[String(property)];
        if (name === 'arguments') name = (pages.commands || {})[kit.getText(ownerId, 100009)];
        return name ? kit.choosers[name] || null : null;
    };

    // A drop-down of the chooser's values (with the current value kept even when the
    // chooser does not offer it) and a button that shows the value in the side panel.
    function chooserField(chooser, ownerId, current, allowNone, onChange) {
        var choices = chooser.choices(ownerId) || [];
        var select = kit.el('select', { class: 'chooser' });
        var known = false;
        if (allowNone) select.appendChild(kit.el('option', { value: '', text: kit.tr('(none)') }));
        choices.forEach(function (choice) {
            var option = kit.el('option', { value: String(choice.value), text: choice.label });
            if (String(choice.value) === String(current)) { option.selected = true; known = true; }
            select.appendChild(option);
        });
        if (!known && !kit.isNothing(current) && current !== '' && current !== NONE) {
            var kept = kit.el('option', { value: String(current), text: String(current) });
            kept.selected = true;
            select.appendChild(kept);
        } else if (!known && allowNone) {
            select.firstChild.selected = true;
        }
        select.addEventListener('change', function () { onChange(select.value); });
        var parts = [select];
        if (chooser.show) {
            parts.push(kit.button(chooser.showText || '\u25a3', function () { chooser.show(select.value, ownerId); }, 'small',
                kit.tr('Show in the side panel')));
        }
        if (chooser.extra) parts.push(chooser.extra());
        return kit.el('span', { class: 'chooser-field' }, parts);
    }

    // ---- Value fields by type -----------------------------------------------------

    var VECTOR_WIDTH = { 25: 2, 27: 3, 29: 4 };
    var AXES = ['x', 'y', 'z', 'w'];

    // The value an inserted or appended element of the array type starts with.
    kit.newElement = function (arrayType) {
        switch (arrayType) {
        case 14: case 16: case 18: return 0;
        case 20: return '';
        case 22: return false;
        case 26: return [0, 0];
        case 28: return [0, 0, 0];
        case 30: return [0, 0, 0, 0];
        default: return null;
        }
    };

    // The text of a value as a field shows it: a number as a designer reads it, nothing
    // for none.
    function fieldText(type, value) {
        if (kit.isNothing(value)) return '';
        return type === 13 || type === 15 || type === 17 ? kit.formatNumber(value) : String(value);
    }

    // An input that commits on Enter and when it loses the focus with a new text, also
    // when its window does (the save in the main window takes what it shows). Whether
    // the bridge takes the text or refuses it, the input then shows the stored value,
    // read back with shownText.
    function committingInput(shownText, commit) {
        var input = kit.el('input', { type: 'text', value: shownText() });
        var shown = input.value;
        function apply() {
            if (input.value === shown) return;
            commit(input.value);
            shown = input.value = shownText();
        }
        input.addEventListener('change', apply);
        input.addEventListener('blur', apply);
        input.addEventListener('keydown', function (event) { if (event.keyCode === 13) apply(); });
        return input;
    }

    // A field for one value of a single type, showing what read gives (the stored
    // value). commit receives the page value to write: a number field's text as typed,
    // for the bridge to read whole and to refuse when it is no number of the type.
    function valueField(type, read, chooser, ownerId, commit) {
        if (chooser) {
            return chooserField(chooser, ownerId, read(), type === 15 || type === 23 || type === 11, function (text) {
                if (type === 19) commit(text);
                else commit(text === '' ? (type === 15 ? NONE : null) : Number(text));
            });
        }
        switch (type) {
        case 13: case 15: case 17: case 19:
            return committingInput(function () { return fieldText(type, read()); }, commit);
        case 21:
            var box = kit.el('input', { type: 'checkbox', checked: read() === true });
            box.addEventListener('change', function () { commit(box.checked); });
            return box;
        case 25: case 27: case 29:
            var width = VECTOR_WIDTH[type];
            // The stored vector, with a typed text in place of one component.
            var vector = function () {
                var value = read();
                var components = [];
                for (var i = 0; i < width; ++i) components.push(value instanceof Array && i < value.length ? value[i] : 0);
                return components;
            };
            var parts = [];
            for (var i = 0; i < width; ++i) {
                (function (axis) {
                    var input = committingInput(function () { return kit.formatNumber(vector()[axis]); }, function (text) {
                        var typed = vector();
                        typed[axis] = text;
                        commit(typed);
                    });
                    input.className = 'component';
                    parts.push(kit.el('label', { class: 'axis', text: AXES[axis] }), input);
                })(i);
            }
            return kit.el('span', { class: 'vector' }, parts);
        case 11: case 23:
            return committingInput(function () { return fieldText(type, read()); }, function (text) {
                commit(text.trim() === '' ? null : text);
            });
        default:
            return kit.el('span', { class: 'unsupported', text: kit.tr('(not editable here)') });
        }
    }

    // ---- Object editors -----------------------------------------------------------

    function isOwned(property) {
        return kit.property(property).own === true;
    }

    function newElementClass(ownerId, property) {
        var pages = typeof EditorPages === 'object' ? EditorPages : {};
        return (pages.newElements || {})[pDataEditor.__getClass(ownerId) + ':' + property];
    }

    // Candidates of an object link: the rows of the database's tables of a class, or
    // the settings of the scenes' non-player characters.
    kit.linkChoices = function (property) {
        var pages = typeof EditorPages === 'object' ? EditorPages : {};
        var source = (pages.links || {})[String(property)] || '';
        var found = [];
        if (source.indexOf('tableRows:') === 0 && typeof DatabaseRootId === 'number') {
            var rowClass = Number(source.substring(10));
            kit.list(DatabaseRootId, 100020).forEach(function (table) {
                if (kit.get(table, 100021) !== rowClass) return;
                kit.list(table, 100022).forEach(function (row) { found.push({ value: row, label: kit.nameOf(row) }); });
            });
        } else if (source === 'npcSettings') {
            (pDataEditor.__getSceneList() || []).forEach(function (scene) {
                (pDataEditor.__getSceneObjects(scene, _npc) || []).forEach(function (entity) {
                    kit.list(entity, 100140).forEach(function (setting) {
                        found.push({ value: setting, label: kit.nameOf(setting) + ' (' + kit.nameOf(scene) + ')' });
                    });
                });
            });
        }
        return found.length ? { choices: function () { return found; } } : null;
    };

    // An owned object shown folded under its owner: its name, and its editor when open.
    // Owned objects start open when the editor asks for it (one level deep).
    function ownedObjectView(id, editorOptions, buttons) {
        var body = kit.el('div', { class: 'nested hidden' });
        var opened = false;
        var toggle = kit.button(kit.tr('Edit'), function () { setOpen(!opened); }, 'small');
        function setOpen(open) {
            opened = open;
            body.className = 'nested' + (opened ? '' : ' hidden');
            toggle.textContent = kit.tr(opened ? 'Close' : 'Edit');
            if (opened) kit.objectEditor(body, id, { hidden: editorOptions.hidden, readOnly: editorOptions.readOnly });
        }
        if (editorOptions.openOwned) setOpen(true);
        return kit.el('span', { class: 'owned' },
            [kit.el('span', { class: 'owned-name', text: kit.nameOf(id) }), toggle].concat(buttons || [], [body]));
    }

    // The editor of one single-valued property.
    function singleRow(objectId, property, info, options) {
        var value = info.type === 19 ? kit.getText(objectId, property) : kit.get(objectId, property);
        if ((info.type === 23 || info.type === 11) && isOwned(property)) {
            if (kit.has(value)) return ownedObjectView(value, options);
            var elementClass = newElementClass(objectId, property);
            if (!elementClass) return kit.el('span', { class: 'unsupported', text: kit.tr('(none)') });
            return kit.button(kit.tr('Create'), function () {
                var id = kit.create(elementClass, 0, { 100001: kit.tr(kit.property(property).text) });
                kit.set(objectId, property, id);
                kit.changed(objectId, property);
                options.refresh();
            }, 'small');
        }
        var chooser = kit.chooserFor(objectId, property);
        if (!chooser && (info.type === 23 || info.type === 11)) chooser = kit.linkChoices(property);
        return valueField(info.type, function () {
            return info.type === 19 ? kit.getText(objectId, property) : kit.get(objectId, property);
        }, chooser, objectId, function (newValue) {
            if (kit.set(objectId, property, newValue)) kit.changed(objectId, property);
        });
    }

    // The editor of one array property, shown under the label: its elements with erase
    // and insert, and append and pop below them. An owned element goes only when the
    // designer says so.
    function arrayRow(objectId, property, info, options, label) {
        var elementType = info.type - 1;
        var owned = (elementType === 23 || elementType === 11) && isOwned(property);
        var size = pDataEditor.__getSize(objectId, property) || 0;
        var chooser = kit.chooserFor(objectId, property);
        if (!chooser && !owned && (elementType === 23 || elementType === 11)) chooser = kit.linkChoices(property);
        var rows = [];
        function redraw() { options.refresh(); }
        function elementValue(index) {
            return elementType === 19 ? pDataEditor.__getArrayPropertyString(objectId, property, index)
                : pDataEditor.__getArrayProperty(objectId, property, index);
        }
        function newValue() {
            if (!owned) return kit.newElement(info.type);
            var elementClass = newElementClass(objectId, property);
            return elementClass ? kit.create(elementClass, 0, { 100001: kit.tr('New') + ' ' + kit.tr(kit.classInfo(elementClass).name) }) : null;
        }
        for (var index = 0; index < size; ++index) {
            (function (i) {
                var value = elementValue(i);
                var buttons = [
                    kit.button('\u2191+', function () {
                        pDataEditor.__insert({ p1: objectId, p2: property, p3: i, p4: newValue() });
                        kit.changed(objectId, property);
                        redraw();
                    }, 'small', kit.tr('Insert before')),
                    kit.button('\u2715', function () {
                        if (owned && !kit.askToDeleteElement(value, objectId, property, label)) return;
                        pDataEditor.__erase(objectId, property, i);
                        if (owned) pDataEditor.__destroyObject(value);
                        kit.changed(objectId, property);
                        redraw();
                    }, 'small danger', kit.tr('Erase'))];
                var field = owned ? ownedObjectView(value, options, buttons) : valueField(elementType, function () {
                    return elementValue(i);
                }, chooser, objectId, function (changed) {
                    if (kit.accepted(objectId, info.text, pDataEditor.__setArrayProperty({ p1: objectId, p2: property, p3: i, p4: changed })))
                        kit.changed(objectId, property);
                });
                rows.push(kit.el('li', { class: 'element' },
                    [kit.el('span', { class: 'index', text: String(i) }), field].concat(owned ? [] : buttons)));
            })(index);
        }
        var controls = kit.el('div', { class: 'array-controls' }, [
            kit.button(kit.tr('Append'), function () {
                pDataEditor.__pushback({ p1: objectId, p2: property, p3: newValue() });
                kit.changed(objectId, property);
                redraw();
            }, 'small'),
            kit.button(kit.tr('Pop'), function () {
                var last = size > 0 ? elementValue(size - 1) : null;
                if (owned && kit.has(last) && !kit.askToDeleteElement(last, objectId, property, label)) return;
                pDataEditor.__popback(objectId, property);
                if (owned && kit.has(last)) pDataEditor.__destroyObject(last);
                kit.changed(objectId, property);
                redraw();
            }, 'small', kit.tr('Remove the last element')),
            kit.el('span', { class: 'count', text: size + ' ' + kit.tr('elements') })]);
        return kit.el('div', { class: 'array' }, [kit.el('ol', { class: 'elements' }, rows), controls]);
    }

    // A value shown as text; an id of an object shows the object's name too.
    function readOnlyText(objectId, property, type) {
        var value = type === 19 ? kit.getText(objectId, property) : kit.get(objectId, property);
        if (kit.isNothing(value)) return '';
        if (typeof value === 'number' && type === 15 && value !== NONE && kit.has(value))
            return kit.nameOf(value) + ' (#' + value + ')';
        return value instanceof Array ? value.map(kit.formatNumber).join(', ') : String(value);
    }

    // Edits an object in the container: a heading with its class, name, id and
    // setting, then one row per property (the class's, or options.properties).
    // options.hidden lists properties left out, options.readOnly those only shown,
    // options.shownAs, by property, how a read-only value reads (a function of the
    // value), options.labels texts in place of the metadata's, and options.openOwned
    // opens the owned objects of the first level.
    kit.objectEditor = function (container, objectId, options) {
        options = options || {};
        kit.clear(container);
        if (!kit.has(objectId)) {
            container.appendChild(kit.el('p', { class: 'empty', text: kit.tr('Nothing chosen.') }));
            return;
        }
        var classId = pDataEditor.__getClass(objectId);
        var info = kit.classInfo(classId);
        var properties = options.properties || info.properties;
        var hidden = options.hidden || [];
        var readOnly = options.readOnly || [];
        var shownAs = options.shownAs || {};
        var labels = options.labels || {};
        var nested = { hidden: hidden, readOnly: readOnly, openOwned: options.openOwned,
            refresh: function () { kit.objectEditor(container, objectId, options); } };
        var settingField = committingInput(function () { return fieldText(15, pDataEditor.__getSetting(objectId)); }, function (text) {
            if (kit.accepted(objectId, 'Setting', pDataEditor.__setSetting(objectId, text)))
                kit.status(kit.tr('Changed') + ': ' + kit.nameOf(objectId) + ' \u2013 ' + kit.tr('Setting'));
        });
        settingField.className = 'setting';
        container.appendChild(kit.el('div', { class: 'object-heading' }, [
            kit.el('span', { class: 'class-name', text: kit.tr(info.name) }),
            kit.el('span', { class: 'object-name', text: kit.givenName(objectId) }),
            kit.el('span', { class: 'object-id', text: '#' + objectId }),
            kit.el('label', { class: 'setting-label', text: kit.tr('Setting') }), settingField]));
        var table = kit.el('table', { class: 'properties' });
        properties.forEach(function (property) {
            if (hidden.indexOf(property) >= 0) return;
            var propertyInfo = kit.property(property);
            var label = kit.tr(labels[property] || propertyInfo.text);
            var field;
            if (readOnly.indexOf(property) >= 0) {
                var text = shownAs[property] ? shownAs[property](kit.get(objectId, property))
                    : readOnlyText(objectId, property, propertyInfo.type);
                field = kit.el('span', { class: 'read-only', text: text });
            } else {
                field = kit.isArrayType(propertyInfo.type) ? arrayRow(objectId, property, propertyInfo, nested, label)
                    : singleRow(objectId, property, propertyInfo, nested);
            }
            table.appendChild(kit.el('tr', { 'data-property': property }, [
                kit.el('th', { text: label, title: String(property) }),
                kit.el('td', {}, [field])]));
        });
        container.appendChild(table);
    };

    // ---- Entity settings ----------------------------------------------------------

    // The settings record an entity links to through the array property (its first
    // element), null when it has none.
    kit.settingsOf = function (entityId, linkProperty) {
        var linked = kit.list(entityId, linkProperty);
        return linked.length && kit.has(linked[0]) ? linked[0] : null;
    };
    // Makes the entity's settings record of the class, named after the entity.
    kit.createSettings = function (entityId, linkProperty, settingsClass) {
        var settings = kit.create(settingsClass, 0, { 100001: kit.nameOf(entityId) });
        pDataEditor.__pushback({ p1: entityId, p2: linkProperty, p3: settings });
        kit.changed(entityId, linkProperty);
        return settings;
    };
    // The entities of the scene of an object type as list items.
    kit.sceneEntities = function (sceneId, objectType) {
        return (pDataEditor.__getSceneObjects(sceneId, objectType) || []).map(function (entity) {
            return { id: entity, label: kit.nameOf(entity) };
        });
    };

    // ---- Page frame ---------------------------------------------------------------

    // Fills the page's title and the static texts marked with data-tr.
    kit.translatePage = function () {
        var marked = document.querySelectorAll('[data-tr]');
        for (var i = 0; i < marked.length; ++i) marked[i].textContent = kit.tr(marked[i].getAttribute('data-tr'));
        document.title = kit.tr(document.title);
    };

    return kit;
})();
