# The order of cases 2-9 of data.tab on Block ascending, Name ascending
# (bytes: R's radix method compares strings in the C locale) and Yield
# descending, the missing yield as the missing value -999999.
plot  <- 2:9
name  <- c("Zebra", "apple", "Apple", "apple", "mango", "Zebra", "mango", "ap ple")
yield <- c(3.25, 2.5, 6, 1.5, -999999, 7.75, -2, 5)
block <- c(2, 1, 2, 2, 1, 1, 1, 2)
cat(plot[order(block, name, -yield, method = "radix")], "\n")
