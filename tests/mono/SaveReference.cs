// The reference the save files are checked against: the same four classes serialized by the
// platform's own BinaryFormatter. Built by the save tests with `mcs -out:Unpark.exe`, so the
// assembly (and the library name in every file) is "Unpark, Version=0.0.0.0, ...".
//
//   mono Unpark.exe write SCENARIO DIR   writes DIR/Car.bin and DIR/House.bin
//   mono Unpark.exe dump FILE OUT        reads FILE and writes every value, one per line, to OUT
//   mono Unpark.exe rewrite IN OUT       reads IN and serializes what it read to OUT
//   mono Unpark.exe write-misc FILE      a graph of record kinds the saves themselves never use
//   mono Unpark.exe write-struct FILE    a graph with value types, which are written inline
//
// The scenarios are built the same way by the C++ tests (tests/game/core/SaveScenarios.cpp).

using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class Task {
  public string name;
  public int progress;
  public int target;
  public int coin;
  public bool isGet;

  public Task(string n, int p, int t, int c, bool f) {
    name = n; progress = p; target = t; coin = c; isGet = f;
  }
}

[Serializable]
public class PlayData {
  private int level = 1;
  private int coin = 0;
  private int nowCar = 0;
  private int nowTheme = 0;
  private bool[] cars = new bool[12];
  private bool[] house = new bool[9];
  private bool[] days = new bool[7];
  private float skinProgress = 0f;
  private List<string> daysList = new List<string>();
  public Task[] tasks = new Task[] {
    new Task("完成关卡数量", 0, 5, 150, false),
    new Task("开出汽车数量", 0, 50, 50, false),
    new Task("平稳通过关卡数", 0, 10, 250, false),
  };
  private int houseExperience = 0;
  private bool isSound = true;
  private bool isShock = false;
  private int key = 0;

  public PlayData() { cars[0] = true; house[0] = true; }

  public int Level { get { return level; } set { level = value; } }
  public int Coin { get { return coin; } set { coin = value; } }
  public int NowCar { get { return nowCar; } set { nowCar = value; } }
  public int NowHouse { get { return nowTheme; } set { nowTheme = value; } }
  public bool[] Cars { get { return cars; } }
  public bool[] House { get { return house; } }
  public bool[] Days { get { return days; } }
  public float SkinProgress { get { return skinProgress; } set { skinProgress = value; } }
  public List<string> DaysList { get { return daysList; } }
  public int HouseExperience { get { return houseExperience; } set { houseExperience = value; } }
  public bool IsSound { get { return isSound; } set { isSound = value; } }
  public bool IsShock { get { return isShock; } set { isShock = value; } }
  public int Key { get { return key; } set { key = value; } }
}

[Serializable]
public class HData {
  public int houseLevelNum;
  public int houseTwoNum;
  public bool[] otherNum;
  public string lastTime;

  public HData(int h, int t, int o) { houseLevelNum = h; houseTwoNum = t; otherNum = new bool[o]; }
}

[Serializable]
public class HouseData {
  public HData[] hDatas = new HData[] {
    new HData(-1, -1, 5), new HData(-1, -1, 4), new HData(-1, -1, 4), new HData(-1, -1, 5),
  };
}

// Record kinds beyond the save classes: boxed primitives in an object array, every primitive
// type, a rectangular and a jagged array, shared and merely equal strings, a list of integers.
[Serializable]
public class Misc {
  public object[] boxed = { 7, "seven", null, null, null, 'é', 2.5m, 1.5, -3L, (byte)200, true, new int[] { 1, 2 } };
  public int[,] grid = { { 1, 2, 3 }, { 4, 5, 6 } };
  public int[][] jagged = { new int[] { 1 }, null, new int[] { 2, 3 } };
  public string shared;
  public string sameText;
  public object alias;
  public char letter = '€';
  public double ratio = 0.1;
  public long big = long.MinValue;
  public ulong huge = ulong.MaxValue;
  public short small = -2;
  public sbyte tiny = -1;
  public ushort word = 65535;
  public uint dword = 4000000000;
  public decimal money = -12.345m;
  public DateTime when = new DateTime(2020, 1, 2, 3, 4, 5, DateTimeKind.Utc);
  public TimeSpan span = TimeSpan.FromSeconds(90);
  public List<int> numbers = new List<int> { 1, 2, 3 };
  public string[] names = { "a", null, "b" };

  public Misc() {
    string stem = "sha";
    shared = stem + "red";
    sameText = stem + "red";
    alias = shared;
  }
}

[Serializable]
public struct Point {
  public int x;
  public int y;
}

[Serializable]
public class WithStruct {
  public Point at;
  public Point[] path = new Point[2];
  public string label = "route";

  public WithStruct() {
    at.x = 3; at.y = -4;
    path[1].x = 9;
  }
}

public static class SaveReference {
  // Keys built at run time, as the game builds them: equal keys are distinct strings.
  static string Key(int month, int day) { return month.ToString() + "/" + day.ToString(); }

  static void AddDays(PlayData data, int count) {
    for (int i = 0; i < count; ++i) data.DaysList.Add(Key(1 + i / 28, 1 + i % 28));
  }

  static void Edit(PlayData data, HouseData houses) {
    data.Level = 37;
    data.Coin = 12345;
    data.NowCar = 3;
    data.NowHouse = 2;
    data.Cars[3] = true;
    data.Cars[5] = true;
    data.House[2] = true;
    data.Days[0] = true;
    data.Days[1] = true;
    data.SkinProgress = 0.35f;
    AddDays(data, 5);
    data.tasks[0].progress = 4;
    data.tasks[1].progress = 50;
    data.tasks[1].isGet = true;
    data.tasks[2].name = string.Concat(Enumerable.Repeat("平稳 pass ✓ 🚗 ", 12));
    data.HouseExperience = int.MaxValue;
    data.IsSound = false;
    data.IsShock = true;
    data.Key = 1000;
    houses.hDatas[0].houseLevelNum = 2;
    houses.hDatas[0].houseTwoNum = 1;
    houses.hDatas[0].otherNum[0] = true;
    houses.hDatas[0].otherNum[3] = true;
    houses.hDatas[0].lastTime = Key(7, 9) + "/5";
    houses.hDatas[1].houseLevelNum = 0;
    houses.hDatas[1].lastTime = Key(7, 9) + "/5";
    houses.hDatas[3].houseLevelNum = 4;
    houses.hDatas[3].houseTwoNum = 3;
    for (int i = 0; i < houses.hDatas[3].otherNum.Length; ++i) houses.hDatas[3].otherNum[i] = true;
    houses.hDatas[3].lastTime = "";
  }

  static void Build(string scenario, PlayData data, HouseData houses) {
    switch (scenario) {
      case "fresh": break;
      case "edited": Edit(data, houses); break;
      case "three-days": AddDays(data, 3); break;
      case "cleared": AddDays(data, 5); data.DaysList.Clear(); break;
      case "long": AddDays(data, 300); break;
      case "cleared-long": AddDays(data, 300); data.DaysList.Clear(); break;
      default: throw new ArgumentException("unknown scenario " + scenario);
    }
  }

  static void Serialize(object graph, string path) {
    using (var file = File.Create(path)) new BinaryFormatter().Serialize(file, graph);
  }

  static object Deserialize(string path) {
    using (var file = File.OpenRead(path)) return new BinaryFormatter().Deserialize(file);
  }

  static string Flags(bool[] flags) {
    return string.Join(",", flags.Select(f => f ? "1" : "0"));
  }

  static string Bits(float value) {
    return BitConverter.ToInt32(BitConverter.GetBytes(value), 0).ToString("x8");
  }

  static string Quoted(string text) { return text == null ? "null" : "\"" + text + "\""; }

  static void Dump(PlayData data, StringBuilder o) {
    var version = typeof(List<string>).GetField("_version", BindingFlags.NonPublic | BindingFlags.Instance);
    o.Append("PlayData\n");
    o.Append("level=" + data.Level + "\n");
    o.Append("coin=" + data.Coin + "\n");
    o.Append("nowCar=" + data.NowCar + "\n");
    o.Append("nowTheme=" + data.NowHouse + "\n");
    o.Append("cars=" + Flags(data.Cars) + "\n");
    o.Append("house=" + Flags(data.House) + "\n");
    o.Append("days=" + Flags(data.Days) + "\n");
    o.Append("skinProgress=" + Bits(data.SkinProgress) + "\n");
    o.Append("daysList=" + data.DaysList.Count + "/" + data.DaysList.Capacity + "/" + version.GetValue(data.DaysList) + "\n");
    for (int i = 0; i < data.DaysList.Count; ++i) o.Append("daysList[" + i + "]=" + Quoted(data.DaysList[i]) + "\n");
    for (int i = 0; i < data.tasks.Length; ++i) {
      Task t = data.tasks[i];
      o.Append("tasks[" + i + "]=" + Quoted(t.name) + "|" + t.progress + "|" + t.target + "|" + t.coin + "|" + (t.isGet ? 1 : 0) + "\n");
    }
    o.Append("houseExperience=" + data.HouseExperience + "\n");
    o.Append("isSound=" + (data.IsSound ? 1 : 0) + "\n");
    o.Append("isShock=" + (data.IsShock ? 1 : 0) + "\n");
    o.Append("key=" + data.Key + "\n");
  }

  static void Dump(HouseData houses, StringBuilder o) {
    o.Append("HouseData\n");
    for (int i = 0; i < houses.hDatas.Length; ++i) {
      HData h = houses.hDatas[i];
      o.Append("hDatas[" + i + "]=" + h.houseLevelNum + "|" + h.houseTwoNum + "|" + Flags(h.otherNum) + "|" + Quoted(h.lastTime) + "\n");
    }
  }

  public static int Main(string[] args) {
    if (args.Length == 3 && args[0] == "write") {
      var data = new PlayData();
      var houses = new HouseData();
      Build(args[1], data, houses);
      Serialize(data, Path.Combine(args[2], "Car.bin"));
      Serialize(houses, Path.Combine(args[2], "House.bin"));
      return 0;
    }
    if (args.Length == 3 && args[0] == "dump") {
      object graph = Deserialize(args[1]);
      var text = new StringBuilder();
      if (graph is PlayData) Dump((PlayData)graph, text); else Dump((HouseData)graph, text);
      File.WriteAllText(args[2], text.ToString(), new UTF8Encoding(false));
      return 0;
    }
    if (args.Length == 2 && args[0] == "write-misc") {
      Serialize(new Misc(), args[1]);
      return 0;
    }
    if (args.Length == 2 && args[0] == "write-struct") {
      Serialize(new WithStruct(), args[1]);
      return 0;
    }
    if (args.Length == 3 && args[0] == "rewrite") {
      Serialize(Deserialize(args[1]), args[2]);
      return 0;
    }
    Console.Error.WriteLine("usage: Unpark.exe write SCENARIO DIR | dump FILE OUT | rewrite IN OUT");
    return 2;
  }
}
