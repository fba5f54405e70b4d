import QtQuick 2.12

// The course screens. The application root declares them inside this item,
// so they are its ids; here are the transitions between them. The lesson
// and instruction screens run in a mode that says where their buttons lead.
Item {
    id: _courseView

    property string lessonMode: ""
    property string instructionMode: ""

    function showLessonView(sectionIndex, state) {
        lessonView.sectionIndex = sectionIndex;
        lessonMode = state;
        _courseView.state = "lesson";
    }

    function showInstructionView(sectionIndex, levelIndex, state) {
        instructionView.sectionIndex = sectionIndex;
        instructionView.levelIndex = levelIndex;
        instructionMode = state;
        instructionView.startBtnVisible = state !== "board";
        instructionView.lessonBtnVisible = state === "board";
        instructionView.backBtnVisible = state === "course" && levelIndex === 0;
        _courseView.state = "instruction";
    }

    function showBoardView() {
        _courseView.state = "board";
        controller.resume();
    }

    function showLevelsPopup() {
        _courseView.state = "board";
        levelsPopup.customOpen(-1, controller.levelIndex);
    }

    function showClosePopup() {
        closePopup.open();
    }

    function startLevel(sectionIndex, levelIndex) {
        controller.initSection(sectionIndex);
        controller.initLevel(levelIndex);
        controller.initBoard();
        _courseView.state = "board";
    }

    // Leaving the board for another screen ends a run the board paused:
    // nothing plays on behind the new screen or pops up over it.
    function leaveRun() {
        if (controller.running) {
            controller.stop();
            controller.running = false;
        }
    }

    anchors.fill: parent
    visible: false

    Connections {
        target: lessonView

        function onClose() {
            if (_courseView.lessonMode === "course")
                _courseView.showClosePopup();
            else if (_courseView.lessonMode === "instruction")
                _courseView.showBoardView();
            else
                _courseView.showLevelsPopup();
        }

        function onNext() {
            if (_courseView.lessonMode === "course")
                _courseView.showInstructionView(controller.sectionIndex, 0, "course");
            else if (_courseView.lessonMode === "instruction")
                _courseView.showInstructionView(controller.sectionIndex, controller.levelIndex, "board");
            else
                _courseView.showLevelsPopup();
        }
    }

    Connections {
        target: instructionView

        function onClose() {
            if (_courseView.instructionMode === "course")
                _courseView.showClosePopup();
            else if (_courseView.instructionMode === "board")
                _courseView.showBoardView();
            else
                _courseView.showLevelsPopup();
        }

        function onBack() {
            _courseView.showLessonView(controller.sectionIndex, "course");
        }

        function onShowLesson() {
            lessonView.reset();
            _courseView.showLessonView(controller.sectionIndex, "instruction");
        }

        function onStartLevel(sectionIndex, levelIndex) {
            _courseView.startLevel(sectionIndex, levelIndex);
        }
    }

    Connections {
        target: boardView

        function onClose() {
            controller.paused = true;
            closePopup.open();
        }

        function onShowInstruction() {
            controller.paused = true;
            _courseView.showInstructionView(controller.sectionIndex, controller.levelIndex, "board");
        }

        function onRefresh() {
            controller.restart();
        }

        function onShowLevels() {
            controller.paused = true;
            levelsPopup.customOpen(controller.sectionIndex, controller.levelIndex);
        }
    }

    Connections {
        target: endLevelView

        function onNextLevel() {
            controller.nextLevel();
        }

        function onClose() {
            closePopup.open();
        }
    }

    // A choice in the course's level choice; closing it without one resumes.
    Connections {
        target: levelsPopup

        function onShowInstruction(sectionIndex, levelIndex) {
            _courseView.leaveRun();
            _courseView.showInstructionView(sectionIndex, levelIndex, "levels");
        }

        function onShowLesson(sectionIndex) {
            _courseView.leaveRun();
            lessonView.reset();
            _courseView.showLessonView(sectionIndex, "levels");
        }
    }

    states: [
        State {
            name: "lesson"
            PropertyChanges { target: lessonView; visible: true }
        },
        State {
            name: "instruction"
            PropertyChanges { target: instructionView; visible: true }
        },
        State {
            name: "endLevel"
            PropertyChanges { target: endLevelView; visible: true }
        },
        State {
            name: "board"
            PropertyChanges { target: boardView; visible: true }
        }
    ]
}
