// Cross-check of the save file with the .NET binary formatter.
//   mono HarbourTown.exe read FILE   prints the GameStatus in FILE as name=value lines
//   mono HarbourTown.exe write FILE  builds a GameStatus from name=value lines on standard
//                                    input, writes it to FILE and prints it
// Integers and the mantissa print in decimal, booleans as 0/1, doubles as their bits in hex.
// Built with -define:FEWER, GameStatus lacks its last building (a save of an older game); with
// -define:MORE, it has one member more (a newer game's), which "write" sets to 7.
using System;
using System.Globalization;
using System.IO;
using System.Numerics;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public struct ShopStatus {
    public int level;
    public bool isOpen;
    public int saleManCount;
    public int salaryLevel;
}

[Serializable]
public struct BigDecimal {
    public BigInteger Mantissa;
    public int Exponent;
}

[Serializable]
public class GameStatus {
    public int Level;
    public int version;
    public int gameTimes;
    public double cutOffOnlineTime;
    public int todayGetOnlineTimes;
    public double todayFirstOnlineTime;
    public double quitAppTime;
    public BigDecimal Coin;
    public int diamond;
    public int taskLevel;
    public int newPlayerTeachLevel;
    public int newPlayerProccess;
    public int takeOutCount;
    public int serveCustomerCount;
    public ShopStatus TouristWharf;
    public ShopStatus RestaurantShop;
    public ShopStatus PondLevel;
    public ShopStatus Pasture;
    public ShopStatus Orchard;
    public ShopStatus MiscShop;
    public ShopStatus MailBankShop;
    public ShopStatus MagicShop;
    public ShopStatus Lighthouse;
    public ShopStatus IceCreamCart;
    public ShopStatus HypermarketShop;
    public ShopStatus Hospital;
    public ShopStatus GardeningShop;
    public ShopStatus FruitCartShop;
    public ShopStatus Flowerbed;
    public ShopStatus FerrisWheel;
    public ShopStatus FashionShop;
    public ShopStatus Farm;
    public ShopStatus CoffeeShop;
    public ShopStatus CandyShop;
    public ShopStatus BeautyShop;
    public ShopStatus BurgerShop;
    public ShopStatus BakeryShop;
#if !FEWER
    public ShopStatus Windmill;
#endif
#if MORE
    public int Harbourmaster;
#endif
}

static class SaveInterop {
    static string Text(object value) {
        if (value is bool) return (bool)value ? "1" : "0";
        if (value is double) return "0x" + BitConverter.DoubleToInt64Bits((double)value).ToString("x16");
        return Convert.ToString(value, CultureInfo.InvariantCulture);
    }

    static object Parse(Type type, string text) {
        if (type == typeof(bool)) return text == "1";
        if (type == typeof(double)) return BitConverter.Int64BitsToDouble(Convert.ToInt64(text.Substring(2), 16));
        if (type == typeof(BigInteger)) return BigInteger.Parse(text, CultureInfo.InvariantCulture);
        return int.Parse(text, CultureInfo.InvariantCulture);
    }

    static bool Nested(Type type) { return type == typeof(ShopStatus) || type == typeof(BigDecimal); }

    static void Print(GameStatus status) {
        foreach (FieldInfo field in typeof(GameStatus).GetFields()) {
            object value = field.GetValue(status);
            if (!Nested(field.FieldType)) {
                Console.WriteLine(field.Name + "=" + Text(value));
                continue;
            }
            foreach (FieldInfo inner in field.FieldType.GetFields()) {
                Console.WriteLine(field.Name + "." + inner.Name + "=" + Text(inner.GetValue(value)));
            }
        }
    }

    static GameStatus Build(TextReader input) {
        var status = new GameStatus();
        string line;
        while ((line = input.ReadLine()) != null) {
            int eq = line.IndexOf('=');
            string[] path = line.Substring(0, eq).Split('.');
            string text = line.Substring(eq + 1);
            FieldInfo field = typeof(GameStatus).GetField(path[0]);
            if (field == null) continue;  // a member this variant lacks
            if (path.Length == 1) {
                field.SetValue(status, Parse(field.FieldType, text));
                continue;
            }
            object boxed = field.GetValue(status);
            FieldInfo inner = field.FieldType.GetField(path[1]);
            inner.SetValue(boxed, Parse(inner.FieldType, text));
            field.SetValue(status, boxed);
        }
        return status;
    }

    static int Main(string[] args) {
        if (args.Length != 2 || (args[0] != "read" && args[0] != "write")) {
            Console.Error.WriteLine("usage: HarbourTown.exe read|write FILE");
            return 2;
        }
        var formatter = new BinaryFormatter();
        GameStatus status;
        if (args[0] == "read") {
            using (var stream = File.OpenRead(args[1])) status = (GameStatus)formatter.Deserialize(stream);
        } else {
            status = Build(Console.In);
#if MORE
            status.Harbourmaster = 7;
#endif
            using (var stream = File.Create(args[1])) formatter.Serialize(stream, status);
        }
        Print(status);
        return 0;
    }
}
