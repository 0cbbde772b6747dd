# Writes expected/REPORT.TXT of the HOTELLIN cases from R: T^2 from the
# Hotelling-Lawley trace of summary(manova(Y ~ g)) (T^2 = (n - 2) * trace),
# F on (p, n - p - 1) with pf, the pooled covariance's det and the
# discriminant coefficients solve(S, m1 - m2), scores Y %*% a, centroids.
#   Rscript tests/e2e/hotellin/expected_reports.R   (from the repository root)
source("tests/e2e/stat/read_tab.R")

hotellin_report <- function(g1, g2, disk = NULL) {
  n1 <- nrow(g1); n2 <- nrow(g2); n <- n1 + n2; p <- ncol(g1)
  Y <- rbind(g1, g2); g <- factor(c(rep(1, n1), rep(2, n2)))
  S <- ((n1 - 1) * cov(g1) + (n2 - 1) * cov(g2)) / (n - 2)
  d <- colMeans(g1) - colMeans(g2)
  a <- solve(S, d)
  t2 <- sum(d * a) * n1 * n2 / n
  # One variable: T^2 is the square of the pooled t.
  check <- if (p > 1) (n - 2) * summary(manova(Y ~ g), test = "Hotelling-Lawley")$stats[1, 2] else
    unname(t.test(g1, g2, var.equal = TRUE)$statistic)^2
  stopifnot(abs(t2 - check) < 1e-8 * t2)
  f <- (n - p - 1) * t2 / (n - 2) / p
  s <- c("Hotellings' T-Squared for Two Groups\n\n",
         if (is.null(disk)) "\nData File : \x0eKeyboard\x14\n\n" else
           c(sprintf("\nData File : \x0e%s\x14\n", disk$name), sprintf("Title : %s\n\n", disk$title)),
         "Function : \x0eHOTELLIN\x14\n\n\n",
         sprintf("\n\nDeterminant = %11.5f\n\n", det(S)),
         sprintf("T-Squared = %12.3f\n", t2),
         sprintf("F = %6.2f ", f), sprintf("with %d and %d Degrees of Freedom\n", p, n - p - 1),
         sprintf("Probability = %f\n\n\n", pf(f, p, n - p - 1, lower.tail = FALSE)),
         "Discriminant Coefficients\n", sprintf("%11.3f\n", a),
         "\n\nDiscriminant Scores\n",
         "\n   Group  1\n", sprintf("%11.3f\n", g1 %*% a),
         "\n   Group  2\n", sprintf("%11.3f\n", g2 %*% a),
         "\n", "Group:   Centroid:\n", "------------------\n",
         sprintf("    %2d  %10.3f\n", 1, sum(colMeans(g1) * a)), sprintf("    %2d  %10.3f\n", 2, sum(colMeans(g2) * a)))
  paste(s, collapse = "")
}

case <- function(dir, ...) {
  out <- file.path("tests/e2e/hotellin", dir, "expected")
  dir.create(out, showWarnings = FALSE, recursive = TRUE)
  write_report(hotellin_report(...), file.path(out, "REPORT.TXT"))
}

tab <- read_tab("tests/e2e/hotellin/iris/data.tab")
g1 <- cbind(tab$cols[[1]], tab$cols[[2]])[1:10, ]
g1 <- g1[complete.cases(g1), ]
g2 <- cbind(tab$cols[[3]], tab$cols[[4]])
case("iris", g1, g2, disk = list(name = "DATA", title = tab$title))

p1a <- matrix(c(4.2, 5.1, 3.9)); p1b <- matrix(c(6.0, 5.5, 7.1, 6.4))
case("keyboard_p1", f32(p1a), f32(p1b))
case("near_equal", matrix(f32(c(1, 2, 2, 1, 3, 3)), 3, byrow = TRUE), matrix(f32(c(1.1, 2.1, 2.9, 1.2, 2, 2.8)), 3, byrow = TRUE))
