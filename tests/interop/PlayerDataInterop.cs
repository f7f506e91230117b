// A real reader and writer of the save file's record format, for the interop tests: the
// platform's own BinaryFormatter with a PlayerData declared as the game declares it.
//
//   mono PlayerDataInterop.exe read FILE     prints the record in FILE as JSON, one member a line
//   mono PlayerDataInterop.exe write FILE    writes FILE from "member=value" lines on stdin:
//                                            integers, true/false, [a,b,...] or null for arrays,
//                                            TICKS:KIND for firstOpenTime
//   mono PlayerDataInterop.exe read-text FILE          prints the string that is FILE's root
//   mono PlayerDataInterop.exe write-text LENGTH FILE  writes FILE with a root string of LENGTH
//                                                      bytes (Text below)
// Exit code 0 on success, 1 with one line on stderr otherwise.

using System;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class PlayerData
{
    public int shields;
    public int coils;
    public int selectedSkin;
    public int endlessDoneCount;
    public int lastLevel;
    public int totalLevelNum;
    public int selectedChar;
    public int coins;
    public int highScore;
    public int polisOutfit;
    public int ghostOutfit;
    public int lightOutfit;
    public int userAge;
    public bool tutoDone;
    public bool fightTutoShowed;
    public bool jumpTutoShowed;
    public bool firstTimeGeted;
    public bool comeBackGeted;
    public bool isRated;
    public bool ageGeted;
    public bool fxOn;
    public bool musicOn;
    public bool lockG;
    public bool lockL;
    public bool noAds;
    public bool flyTaken;
    public bool shieldTaken;
    public bool coinTaken;
    public bool coilSTaken;
    public bool pizzaTaken;
    public int[] coinStars;
    public int[] policePowers;
    public int[] ghostPowers;
    public int[] lightPowers;
    public bool[] skins;
    public DateTime firstOpenTime;

    public PlayerData() { }
}

// The game's file names its own library; every library's PlayerData is this one.
sealed class AnyLibraryBinder : SerializationBinder
{
    public override Type BindToType(string assemblyName, string typeName)
    {
        if (typeName == "PlayerData") return typeof(PlayerData);
        return Type.GetType(typeName + ", " + assemblyName, true);
    }
}

static class Program
{
    static readonly string[] Members = {
        "shields", "coils", "selectedSkin", "endlessDoneCount", "lastLevel", "totalLevelNum", "selectedChar",
        "coins", "highScore", "polisOutfit", "ghostOutfit", "lightOutfit", "userAge", "tutoDone",
        "fightTutoShowed", "jumpTutoShowed", "firstTimeGeted", "comeBackGeted", "isRated", "ageGeted", "fxOn",
        "musicOn", "lockG", "lockL", "noAds", "flyTaken", "shieldTaken", "coinTaken", "coilSTaken", "pizzaTaken",
        "coinStars", "policePowers", "ghostPowers", "lightPowers", "skins", "firstOpenTime",
    };

    static int Main(string[] args)
    {
        try
        {
            if (args.Length == 2 && args[0] == "read") return Read(args[1]);
            if (args.Length == 2 && args[0] == "write") return Write(args[1]);
            if (args.Length == 2 && args[0] == "read-text") return ReadText(args[1]);
            if (args.Length == 3 && args[0] == "write-text") return WriteText(int.Parse(args[1]), args[2]);
            Console.Error.WriteLine("usage: PlayerDataInterop.exe read|write|read-text FILE, write-text LENGTH FILE");
            return 1;
        }
        catch (Exception e)
        {
            Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
            return 1;
        }
    }

    static int Read(string path)
    {
        var formatter = new BinaryFormatter { Binder = new AnyLibraryBinder() };
        object root;
        using (var stream = File.OpenRead(path)) root = formatter.Deserialize(stream);
        var data = (PlayerData)root;
        var json = new StringBuilder("{\n");
        for (int i = 0; i < Members.Length; ++i)
        {
            object value = typeof(PlayerData).GetField(Members[i]).GetValue(data);
            json.Append("  \"").Append(Members[i]).Append("\": ").Append(Json(value));
            json.Append(i + 1 < Members.Length ? ",\n" : "\n");
        }
        json.Append("}\n");
        Console.Out.Write(json.ToString());
        return 0;
    }

    static string Json(object value)
    {
        if (value == null) return "null";
        if (value is bool) return (bool)value ? "true" : "false";
        if (value is int) return ((int)value).ToString(CultureInfo.InvariantCulture);
        if (value is DateTime)
        {
            var t = (DateTime)value;
            return "{\"ticks\": " + t.Ticks.ToString(CultureInfo.InvariantCulture) + ", \"kind\": \"" + t.Kind + "\"}";
        }
        var array = (Array)value;
        var parts = new string[array.Length];
        for (int i = 0; i < array.Length; ++i) parts[i] = Json(array.GetValue(i));
        return "[" + string.Join(",", parts) + "]";
    }

    static int Write(string path)
    {
        var data = new PlayerData();
        string line;
        while ((line = Console.In.ReadLine()) != null)
        {
            if (line.Length == 0) continue;
            int eq = line.IndexOf('=');
            FieldInfo field = typeof(PlayerData).GetField(line.Substring(0, eq));
            field.SetValue(data, Parse(field.FieldType, line.Substring(eq + 1)));
        }
        var formatter = new BinaryFormatter();
        using (var stream = File.Create(path)) formatter.Serialize(stream, data);
        return 0;
    }

    // Letters that change with their place, so that a length read wrong shows in the text too.
    public static string Text(int length)
    {
        var text = new StringBuilder(length);
        for (int i = 0; i < length; ++i) text.Append((char)('a' + (i * 7 + i / 26) % 26));
        return text.ToString();
    }

    static int ReadText(string path)
    {
        object root;
        using (var stream = File.OpenRead(path)) root = new BinaryFormatter().Deserialize(stream);
        Console.Out.Write((string)root);
        return 0;
    }

    static int WriteText(int length, string path)
    {
        using (var stream = File.Create(path)) new BinaryFormatter().Serialize(stream, Text(length));
        return 0;
    }

    static object Parse(Type type, string text)
    {
        if (type == typeof(int)) return int.Parse(text, CultureInfo.InvariantCulture);
        if (type == typeof(bool)) return bool.Parse(text);
        if (type == typeof(DateTime))
        {
            string[] parts = text.Split(':');
            var kind = (DateTimeKind)Enum.Parse(typeof(DateTimeKind), parts[1]);
            return new DateTime(long.Parse(parts[0], CultureInfo.InvariantCulture), kind);
        }
        if (text == "null") return null;
        string inner = text.Substring(1, text.Length - 2);
        string[] items = inner.Length == 0 ? new string[0] : inner.Split(',');
        Type element = type.GetElementType();
        Array array = Array.CreateInstance(element, items.Length);
        for (int i = 0; i < items.Length; ++i) array.SetValue(Parse(element, items[i]), i);
        return array;
    }
}
