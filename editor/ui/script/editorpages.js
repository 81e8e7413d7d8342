// The settings of the database editor's pages (script resource 100033): which chooser
// offers the values of a property, which class the elements made for an owned object
// property have, where the candidates of an object link come from, and the commands of
// scripts with the kind of their arguments.
var EditorPages = {
    // Property id: the chooser of its values ("arguments" follows the script's command).
    choosers: {
        '100003': 'sizeWord',
        '100009': 'command',
        '100010': 'arguments',
        '100021': 'rowClass',
        '100047': 'sizeWord',
        '100063': 'picture',
        '100072': 'sound',
        '100120': 'sound',
        '100121': 'picture',
        '100141': 'character',
        '100142': 'animation',
        '100143': 'part',
        '100145': 'wayPointGroup'
    },
    // "Owner class:property": the class of a new element of an owned object property.
    newElements: {
        '100001:100020': 100002,
        '100003:100008': 100003,
        '100004:100013': 100010,
        '100005:100092': 100003,
        '100005:100093': 100003,
        '100010:100012': 100003,
        '100013:100013': 100014,
        '100013:100048': 100012,
        '100013:100057': 100014,
        '100014:100012': 100003
    },
    // Property id: where the candidates of a link to another object come from.
    links: {
        '100080': 'npcSettings',
        '100081': 'tableRows:100007'
    },
    // Script commands and the chooser of their arguments.
    commands: {
        playSound: 'sound',
        showPicture: 'picture',
        playEffect: 'effect',
        moveTo: 'wayPointGroup',
        say: ''
    }
};
