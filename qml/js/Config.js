.pragma library

// Robot
var ACTION_TIME = 1000;
var MOVE_TIME = 500;

// Fields
var DEFAULT_BACKGROUND_COLOR = "#A6C7DD";
var DEFAULT_FRAME_COLOR = "#4072A5";

// Action types
var OVERCOME = "OVERCOME";
var COLLECT = "COLLECT";
var CHANGE = "CHANGE";

// Sounds, relative to the root scene
var MOVE_SOUND = "media/hero-move.wav";
var COLLECT_SOUND = "media/Game_Thief_Item_4.wav";
var TURN_ON_BLOB = "media/Domestic_Light_Switch.wav";
var REPAIR_SOUND = "media/Metal_Bar_Bell.wav";
var DEATH_TRAP = "media/Negative_Live_Lost.wav";
var WRONG_CODE_SOUND = "media/Game_Wrong_Action.wav";
var BUILD_BRIDGE_SOUND = "media/Hammer_On_Wood_2_Single.wav";
var DESTROY_WALL_SOUND = "media/Hammer_On_Metal_-_Blacksmith_3.wav";
var WIN_SOUND = "media/Game_Win_Horns.wav";
var BUTTON_CLICK_SOUND = "media/button-click.wav";
var TELEPORT_SOUND = "media/Hybrid_Unlock.wav";
